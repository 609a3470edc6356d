// The chart module (libholvinde-chart.so): WriteChart under a C name, for the
// window and holvinde-cli to load when they write their first chart.
#include <type_traits>

#include "qt/ChartWriter.h"

extern "C" __attribute__((visibility("default"))) holvinde::ChartWriteResult holvinde_write_chart(
    const holvinde::ChartRequest& request) {
  // The module's entry has the type the loaders cast it to.
  static_assert(std::is_same_v<decltype(&holvinde_write_chart), holvinde::WriteChartFunction>);
  return holvinde::WriteChart(request);
}
