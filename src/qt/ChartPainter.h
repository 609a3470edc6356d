#pragma once

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/charts/ChartOptions.h"
#include "core/charts/ChartPage.h"
#include "core/charts/TextMeasure.h"

namespace holvinde {

// The chart's font measured as it will be drawn on a device of 72 dots per
// inch (one unit one point), as the chart writer sets up its devices. A
// chart measures the same texts again and again while it tries sizes, so
// each character's advance is measured once per font and a text's width
// is their sum (the chart's font is drawn unshaped, so that is exact).
class QtTextMeasure : public TextMeasure {
 public:
  double Width(std::string_view text, double pointSize, bool bold) const override;

 private:
  struct FontAdvances {
    FontAdvances(const QFont& font, const QPaintDevice* device)
        : metrics(font, const_cast<QPaintDevice*>(device)) {}
    QFontMetricsF metrics;
    std::unordered_map<char32_t, double> widths;
  };
  // By the font's size and weight, as one key.
  mutable std::unordered_map<std::string, std::unique_ptr<FontAdvances>> advances_;
};

// The height of the chart's font above its baseline, in points.
double ChartTextAscent(double pointSize, bool bold);

// Draws one laid-out page with its top-left corner at the painter's origin,
// one unit one point. The pictures are drawn as vectors, in the window's own
// colours or recoloured in a report scheme. Picture files (a custom staff)
// are read as the window reads them; one that cannot be read gives way to
// its fallback texts.
void PaintChartPage(QPainter& painter, const ChartPage& page, ChartColors colors);

}  // namespace holvinde
