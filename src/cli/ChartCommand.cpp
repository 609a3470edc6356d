/*
 * Runs the "chart" command. It parses the options into a ChartCommandRequest, settles the output
 * format and paper, loads the fingering set, then turns any --notes text into notes of that set's
 * recorder type. It then builds the chart content and titles and hands them to the chart module.
 * The format must be chosen before the set is loaded, so a bad OUT is refused without reading any
 * file.
 */
#include "cli/ChartCommand.h"

#include <memory>

#include "cli/ChartOutput.h"
#include "cli/CliArguments.h"
#include "cli/CommonOptions.h"
#include "cli/EchoInput.h"
#include "cli/FailureLine.h"
#include "cli/FingeringSetOptions.h"
#include "core/charts/ChartContent.h"
#include "core/charts/ChartNoteList.h"
#include "core/data/RecorderTypeName.h"
#include "qt/ChartWriter.h"

namespace holvinde::cli {

namespace {

constexpr const char* kName = "chart";
constexpr const char* kOperands = "OUT";

struct ChartCommandRequest {
  FingeringSetRequest set;
  ChartOptions options;
  std::optional<ChartFormat> format;
  std::optional<PaperKind> paper;
  std::optional<std::string> notes;  // read once the recorder type is known
};

OptionTable ChartOptionTable(ChartCommandRequest& request) {
  OptionTable table;
  AddFingeringSetOptions(table, request.set);
  // The callback gets the choice's index: 0 octave, 1 all, 2 overview.
  table.Add(
      ChoiceOption("--scope", "scope", {"octave", "all", "overview"},
                   "one octave (default), all three (each from a new page) or the 36 standard "
                   "fingerings on one page",
                   [&request](int scope) { request.options.scope = scope; }));
  table.Add(OctaveOption(request.options.octave, "the octave of --scope octave (default 1)"));
  AddChartPageOptions(table, request.options, request.paper);
  table.Add({"--notes", "NOTES",
             "a chart of just these notes, in this order (a piece's notes): written pitch names "
             "such as \"F4 G4 A4 Bb4 C5\", or notes and octaves 1-3 such as \"Bb/1\"",
             [&request](const std::string& value) -> std::optional<std::string> {
               request.notes = value;
               // Returning no message accepts the value. It is only stored here, because note
               // names depend on the recorder type, which is known once the set is loaded.
               return std::nullopt;
             }});
  table.Add(ChoiceOption("--format", "format", {"pdf", "svg"},
                         "the file format (default: by OUT's extension)", [&request](int format) {
                           // Index 1 is "svg"; any other index gives PDF.
                           request.format = format == 1 ? ChartFormat::Svg : ChartFormat::Pdf;
                         }));
  return table;
}

}  // namespace

int RunChartCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ChartCommandRequest request;
  // The table's callbacks write into `request`, so parsing fills it in; no operands back means the
  // error is already on err.
  const auto operands = ParseCommandLine(kName, kOperands, ChartOptionTable(request), args, err);
  if (!operands) return kExitBadInput;
  const std::string& outPath = (*operands)[0];
  // On success the format is set, from --format or OUT's extension, so *request.format below
  // always has a value.
  const std::optional<std::string> error = ChooseChartFormat(outPath, request.format);
  if (error) {
    WriteFailureLine(err, kName, {}, *error);
    return kExitBadInput;
  }
  // Without --paper the locale's paper is used.
  request.options.paper = request.paper.value_or(LocalePaperKind());

  FingeringSet set;
  if (!LoadFingeringSet(request.set, request.options.octave, kName, set, err)) return kExitBadInput;
  if (request.notes) {
    ChartNoteList list = ParseChartNotes(*request.notes, set.naming.recorderType);
    // A list with no error but no notes, as a blank --notes gives, is refused too.
    if (list.error.empty() && list.notes.empty()) list.error = "--notes names no note";
    if (!list.error.empty()) {
      WriteFailureLine(err, kName, {}, list.error);
      return kExitBadInput;
    }
    request.options.notes = std::move(list.notes);
  }
  // The staff of the type's usual size, as a window on that type shows it,
  // or the file's custom staff.
  const ChartStaff staff{DefaultSizeOfType(set.naming.recorderType), set.staff};
  const std::vector<ChartNote> notes =
      BuildChartContent(set.table, set.naming, set.displayTrill, request.options, staff);
  // A built-in set has a fixed caption; a loaded file uses its own caption.
  const ChartTitles titles{set.builtInView ? "BuiltIn Fingerings" : set.fileCaption,
                           RecorderTypeName(set.naming.recorderType), set.naming.recorderType};

  return WriteChartFile(kName, {outPath, *request.format, notes, titles, request.options}, out,
                        err);
}

CliCommand ChartCommand() {
  return {
      .name = kName,
      .summary = "write a fingering chart to print (PDF or SVG)",
      .operands = kOperands,
      .description =
          "Writes a fingering chart to print, as File > Export Chart... does: each note with "
          "its name, the note on a staff, its fingerings as scalable pictures with trill "
          "markers, and their texts; the set's caption, the instrument, a key to the symbols "
          "and page numbers on every page.\n\n"
          "The format follows OUT's extension when --format is not given: .pdf writes PDF, "
          ".svg SVG (the pages one below the other); other names are refused, and so is - "
          "(a chart is a file).\n\n"
          "A text that cannot stand whole on a page (a caption longer than two lines) is "
          "never cut: the chart is then not written and the command says which text it is.",
      .options = [] { return DescribeOptions(ChartOptionTable); },
      .exitFailed = "the chart was not written (OUT not writable, or a text too long for a page)",
      .run = RunChartCommand,
  };
}

}  // namespace holvinde::cli
