#pragma once

#include <vector>

#include "core/reports/Paper.h"
#include "core/reports/ReportOptions.h"

namespace holvinde {

// What a printed fingering chart covers.
enum ChartScope : int {
  kChartOctave = 0,    // one octave: its twelve notes on one page
  kChartAll = 1,       // the three octaves, a page each
  kChartOverview = 2,  // the standard fingering of all 36 notes on one page
};

// The pictures' colours: the window's own (wood, blue, red), or one of the
// report schemes, in the order of the Export Chart dialog's radio buttons.
enum class ChartColors { Window, CyanRed, CyanMaroon, GrayRed, GrayMaroon, BlackWhite };

// The report scheme of colours other than the window's.
constexpr RecorderColor ReportScheme(ChartColors colors) {
  switch (colors) {
    case ChartColors::CyanRed:
      return kCyanRed;
    case ChartColors::CyanMaroon:
      return kCyanMaroon;
    case ChartColors::GrayRed:
      return kGrayRed;
    case ChartColors::GrayMaroon:
      return kGrayMaroon;
    case ChartColors::Window:
    case ChartColors::BlackWhite:
      break;
  }
  return kBlackWhite;
}

// A note of a chart of chosen notes: the note (0..11, from the
// instrument's lowest) and its octave (0..2).
struct ChartNoteChoice {
  int note = 0;
  int octave = 0;
  bool operator==(const ChartNoteChoice&) const = default;
};

// The choices of File > Export Chart... and of holvinde-cli chart.
struct ChartOptions {
  int scope = kChartOctave;
  int octave = 0;  // 0..2, for kChartOctave
  ChartColors colors = ChartColors::Window;
  bool includeAlternates = true;
  bool includeText = true;
  PaperKind paper = PaperKind::A4;
  // Numbers beside the holes of every picture (thumb 0, holes 1 to 7).
  bool holeNumbers = false;
  // When given, the chart shows just these notes in this order (a piece's
  // notes), whatever the scope.
  std::vector<ChartNoteChoice> notes;

  bool operator==(const ChartOptions&) const = default;
};

}  // namespace holvinde
