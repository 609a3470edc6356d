#pragma once

#include "core/reports/Paper.h"
#include "core/reports/ReportOptions.h"

namespace holvinde {

// What a printed fingering chart covers.
enum ChartScope : int {
  kChartOctave = 0,    // one octave: its twelve notes on one page
  kChartAll = 1,       // the three octaves, a page each
  kChartOverview = 2,  // the standard fingering of all 36 notes on one page
};

// Pictures in the window's own colours (wood, blue, red), drawn as vectors;
// the report schemes 0..4 (RecorderColor) are the other choices.
inline constexpr int kChartWindowColors = -1;

// The choices of File > Export Chart... and of holvinde-cli chart.
struct ChartOptions {
  int scope = kChartOctave;
  int octave = 0;                          // 0..2, for kChartOctave
  int recorderColor = kChartWindowColors;  // or a report scheme (RecorderColor)
  bool includeAlternates = true;
  bool includeText = true;
  PaperKind paper = PaperKind::A4;

  bool operator==(const ChartOptions&) const = default;
};

}  // namespace holvinde
