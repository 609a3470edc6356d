/*
 * Implements the report command. Options fill a ReportRequest, the report kind is settled from
 * --format or OUT's extension, and the fingering set is loaded for the requested octave. A
 * ReportBrowserState copies the set's view for the writer. For OUT "-", ReportWriter produces text
 * in memory without any picture library; any other OUT goes through CreateReport with picture
 * libraries from the program directory. Refused input returns kExitBadInput, and a report that was
 * not written returns kExitFailed.
 */
#include "cli/ReportCommand.h"

#include <optional>

#include "cli/CliArguments.h"
#include "cli/CommonOptions.h"
#include "cli/FailureLine.h"
#include "cli/FingeringSetOptions.h"
#include "core/files/ProgramDirectory.h"
#include "core/reports/CreateReport.h"
#include "core/reports/PictureLibrary.h"
#include "core/reports/ReportBrowserState.h"
#include "core/reports/ReportOptions.h"
#include "core/reports/ReportWriter.h"

namespace holvinde::cli {

namespace {

constexpr const char* kName = "report";
constexpr const char* kOperands = "OUT";

// Unset fields fall back: an empty note keeps the state's default note, a missing kind follows
// OUT, and a missing paper uses the locale's.
struct ReportRequest {
  FingeringSetRequest set;
  std::string note;  // empty: note 0
  int octave = 0;
  std::optional<int> kind;  // by OUT's extension when not given
  std::optional<PaperKind> paper;
  ReportOptions options;
};

OptionTable ReportOptionTable(ReportRequest& request) {
  OptionTable table;
  AddFingeringSetOptions(table, request.set);
  table.Add(ChoiceOption("--scope", "scope", {"note", "octave", "all"},
                         "one note (default), its octave or all three octaves",
                         [&request](int scope) { request.options.scope = scope; }));
  OptionSpec note;
  note.name = "--note";
  note.value = "NOTE";
  note.help = "the note of --scope note (default: the lowest, F or C)";
  note.apply = [&request](const std::string& value) -> std::optional<std::string> {
    // Checked once the type is known, which FILE may set.
    request.note = value;
    return std::nullopt;
  };
  table.Add(std::move(note));
  // The same octave feeds both the fingering set load and the report state below.
  table.Add(OctaveOption(request.octave, "the octave of --scope note and octave (default 1)"));
  table.Add(ChoiceOption("--format", "format", {"text", "rtf"},
                         "the report kind (default: by OUT's extension; PDF and SVG charts: "
                         "holvinde-cli chart)",
                         [&request](int kind) { request.kind = kind; }));
  table.Add(ReportColorsOption(request.options.recorderColor,
                               "the pictures' colours in RTF reports (default cyan-red)"));
  table.Add(PaperOption(request.paper, "the paper of RTF reports (default: the locale's)"));
  table.Add(FlagOption("--no-text", "leave out info texts, messages and the legend",
                       [&request] { request.options.includeText = false; }));
  table.Add(FlagOption("--no-wrap", "do not wrap texts at 68 characters (text reports)",
                       [&request] { request.options.reformatLongLines = false; }));
  table.Add(FlagOption("--sharp-pictures",
                       "RTF reports for printing: pictures drawn sharp and larger, a note that "
                       "runs over a page continued under \"(continued)\", a key to the symbols",
                       [&request] { request.options.sharpPictures = true; }));
  table.Add(FlagOption("--trill-wording",
                       "\"note obtained with trill fingers UP/DOWN\" for ^ and v",
                       [&request] { request.options.trillWording = 1; }));
  return table;
}

}  // namespace

// This overload supplies the running program's directory, where the picture libraries are looked
// for.
int RunReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunReportCommand(args, GetProgramDirectory(), out, err);
}

int RunReportCommand(const std::vector<std::string>& args, const std::string& programDirectory,
                     std::ostream& out, std::ostream& err) {
  ReportRequest request;
  const auto operands = ParseCommandLine(kName, kOperands, ReportOptionTable(request), args, err);
  if (!operands) return kExitBadInput;
  const std::string& outPath = (*operands)[0];
  const bool toStdout = outPath == "-";
  std::optional<std::string> error;
  // Without --format, "-" means text, .pdf and .svg are refused, .rtf gives an RTF report and any
  // other name gives text; e.g. "notes.rtf" becomes kWordprocessorReport.
  if (!request.kind) {
    const OutputFormat format = toStdout ? OutputFormat::Text : FormatFromPath(outPath);
    if (format == OutputFormat::Pdf || format == OutputFormat::Svg)
      error = "PDF and SVG are fingering charts: holvinde-cli chart ... " + outPath;
    request.kind = format == OutputFormat::Rtf ? kWordprocessorReport : kTextReport;
  }
  // This check also runs when --format was given, so --format rtf together with OUT "-" is
  // refused.
  if (!error && toStdout && request.kind == kWordprocessorReport)
    error = "- (standard output) takes text reports only";
  if (error) {
    WriteFailureLine(err, kName, {}, *error);
    return kExitBadInput;
  }
  request.options.kind = *request.kind;

  FingeringSet set;
  // The set is loaded before the note is parsed because a fingering FILE can change the recorder
  // type that ParseNote and BadNoteMessage use.
  if (!LoadFingeringSet(request.set, request.octave, kName, set, err)) return kExitBadInput;
  // The state copies the set's view flags and the octave, so the report describes what the loaded
  // set shows.
  ReportBrowserState state;
  state.octave = request.octave;
  state.displayTrill = set.displayTrill;
  state.builtInView = set.builtInView;
  state.fileCaption = set.fileCaption;
  state.readMeAvailable = set.readMeAvailable;
  if (!request.note.empty()) {
    const auto note = ParseNote(request.note, set.naming.recorderType);
    if (!note) {
      WriteFailureLine(err, kName, {}, BadNoteMessage(request.note, set.naming.recorderType));
      return kExitBadInput;
    }
    state.note = *note;
  }

  if (toStdout) {
    // On this path the text goes to standard output from memory, and no PictureLibrary is built.
    ReportWriter writer(set.table, state, set.naming, request.options, nullptr);
    writer.WriteReport();
    out << writer.Output();
    // RunCli reports a failed write.
    return out ? kExitOk : kExitFailed;
  }
  // The picture libraries are looked for in programDirectory.
  PictureLibrary pictures(programDirectory);
  const Outcome outcome = CreateReport(outPath, set.table, state, set.naming, request.options,
                                       pictures, request.paper.value_or(LocalePaperKind()));
  if (!outcome) {
    // The first message names the file the failure is about (the picture
    // library or the report) and carries the system's reason; a library
    // failure then says that the report was not written.
    const std::vector<std::string> messages = ReportFailureMessages(outcome);
    // With two messages, the first line carries outcome.path and its reason, and the second
    // carries outPath with an empty error code.
    for (std::size_t i = 0; i < messages.size(); ++i)
      WriteFailureLine(err, kName,
                       Outcome::Failure(messages[i], i == 0 ? outcome.path : outPath,
                                        i == 0 ? outcome.reason : std::error_code()));
    // Any CreateReport failure counts as an unwritten report, so it returns kExitFailed rather
    // than kExitBadInput.
    return kExitFailed;
  }
  out << "Report written to " << outPath << "\n";
  return kExitOk;
}

CliCommand ReportCommand() {
  return {
      .name = kName,
      .summary = "write the report of File > Report... (text or RTF)",
      .operands = kOperands,
      .description =
          "Writes the report of File > Report...: one note, one octave or all notes of the "
          "built-in chart (or of FILE), as plain text or as an RTF document whose fingerings "
          "are recorder pictures from the picture libraries (*.rbl) beside the program. "
          "Without options: F (or C) of octave 1, texts included and wrapped at 68 "
          "characters.\n\n"
          "The format follows OUT's extension when --format is not given: .rtf writes RTF, "
          "any other name text (.pdf and .svg are charts: holvinde-cli chart). OUT - writes "
          "a text report to standard output.\n\n"
          "RTF reports copy their pictures from the libraries; --sharp-pictures draws each "
          "fingering instead as one sharp picture half as large again, places page breaks so "
          "that a note that runs over a page goes on under its title with \"(continued)\", "
          "and ends with a key to the symbols. Such a report needs no picture library.",
      .options = [] { return DescribeOptions(ReportOptionTable); },
      .exitFailed = "the report was not written (a picture library missing, OUT not writable)",
      .run = [](const CommandArgs& args, std::ostream& out,
                std::ostream& err) { return RunReportCommand(args, out, err); },
  };
}

}  // namespace holvinde::cli
