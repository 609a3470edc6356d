#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/charts/ChartContent.h"
#include "core/data/FingeringSearch.h"
#include "core/data/FingeringTable.h"
#include "core/score/PieceSummary.h"

namespace holvinde {

// The chart of a piece: its notes and trills as chart cells, the titles and
// the options that lay them out.
struct PieceChart {
  std::vector<ChartNote> notes;
  ChartTitles titles;
  ChartOptions options;
};

// The headings of a piece chart's two sections.
inline constexpr const char* kPieceTrillsSection = "Trills";
std::string PieceNotesSection(const ScorePart& part);

// The caption of a piece's chart and panel: "Title - Composer", either
// alone when the other is missing, or "Untitled piece".
std::string PieceCaption(const Score& score);

// The chart of the part as the summary has it: the notes on the chart's
// range in pitch order (each with its fingerings from the table, as
// `options` asks, and how often and in which bars it is played), then a
// cell for each trill: its two notes, the trill fingering found for it
// (FindTrillFingerings) or "no trill fingering in the chart", and its bars.
// `naming` and `staff` as BuildChartContent takes them. The options' list
// of notes is set to the part's; empty when no note is on the chart.
PieceChart BuildPieceChart(const Score& score, const ScorePart& part, const PieceSummary& summary,
                           const FingeringTable& table, const NoteNaming& naming, bool displayTrill,
                           const ChartOptions& options, const ChartStaff& staff);

}  // namespace holvinde
