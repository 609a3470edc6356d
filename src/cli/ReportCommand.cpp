#include "cli/ReportCommand.h"

#include <optional>

#include "cli/CliArguments.h"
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

struct ReportRequest {
  FingeringSetRequest set;
  std::string note;  // empty: note 0
  int octave = 0;
  std::optional<int> kind;  // by OUT's extension when not given
  std::optional<PaperKind> paper;
  ReportOptions options;
  std::vector<std::string> positional;  // OUT
};

OptionTable ReportOptionTable(ReportRequest& request) {
  OptionTable table;
  AddFingeringSetOptions(table, request.set);
  table.Add({"--scope", "note|octave|all", "one note (default), its octave or all three octaves",
             [&request](const std::string& value) -> std::optional<std::string> {
               auto scope = ParseChoice(value, {"note", "octave", "all"});
               if (!scope) return "unknown scope '" + value + "' (note, octave or all)";
               request.options.scope = *scope;
               return std::nullopt;
             }});
  table.Add({"--note", "NOTE", "the note of --scope note (default: the lowest, F or C)",
             [&request](const std::string& value) -> std::optional<std::string> {
               request.note = value;
               return std::nullopt;
             }});
  table.Add({"--octave", "1-3", "the octave of --scope note and octave (default 1)",
             [&request](const std::string& value) -> std::optional<std::string> {
               auto octave = ParseOctave(value);
               if (!octave) return "bad octave '" + value + "' (1, 2 or 3)";
               request.octave = *octave;
               return std::nullopt;
             }});
  table.Add({"--format", "text|rtf", "the report kind (default: by OUT's extension)",
             [&request](const std::string& value) -> std::optional<std::string> {
               auto kind = ParseChoice(value, {"text", "rtf"});
               if (!kind)
                 return "unknown format '" + value +
                        "' (text or rtf; PDF and SVG charts: holvinde-cli chart)";
               request.kind = *kind;
               return std::nullopt;
             }});
  table.Add({"--colors", "cyan-red|cyan-maroon|gray-red|gray-maroon|black-white",
             "the pictures' colours in RTF reports (default cyan-red)",
             [&request](const std::string& value) -> std::optional<std::string> {
               auto color = ParseChoice(
                   value, {"cyan-red", "cyan-maroon", "gray-red", "gray-maroon", "black-white"});
               if (!color)
                 return "unknown colors '" + value +
                        "' (cyan-red, cyan-maroon, gray-red, gray-maroon or black-white)";
               request.options.recorderColor = *color;
               return std::nullopt;
             }});
  table.Add({"--paper", "a4|letter", "the paper of RTF reports (default: the locale's)",
             [&request](const std::string& value) -> std::optional<std::string> {
               auto paper = ParseChoice(value, {"a4", "letter"});
               if (!paper) return "unknown paper '" + value + "' (a4 or letter)";
               request.paper = *paper == 1 ? PaperKind::Letter : PaperKind::A4;
               return std::nullopt;
             }});
  table.Add({"--no-text", "", "leave out info texts, messages and the legend",
             [&request](const std::string&) -> std::optional<std::string> {
               request.options.includeText = 0;
               return std::nullopt;
             }});
  table.Add({"--no-wrap", "", "do not wrap texts at 68 characters (text reports)",
             [&request](const std::string&) -> std::optional<std::string> {
               request.options.reformatLongLines = 0;
               return std::nullopt;
             }});
  table.Add({"--trill-wording", "", "\"note obtained with trill fingers UP/DOWN\" for ^ and v",
             [&request](const std::string&) -> std::optional<std::string> {
               request.options.trillWording = 1;
               return std::nullopt;
             }});
  return table;
}

void PrintReportHelp(std::ostream& out) {
  ReportRequest request;
  const OptionTable table = ReportOptionTable(request);
  out << "usage: holvinde-cli report " << table.Synopsis() << " OUT\n\n"
      << "Writes the report of File > Report...: one note, one octave or all notes of\n"
         "the built-in chart (or of FILE), as plain text or as an RTF document whose\n"
         "fingerings are recorder pictures from the picture libraries (*.rbl) beside\n"
         "the program. Without options: F (or C) of octave 1, texts included and\n"
         "wrapped at 68 characters.\n\n"
         "The format follows OUT's extension when --format is not given: .rtf writes\n"
         "RTF, any other name text (.pdf and .svg are charts: holvinde-cli chart).\n"
         "OUT - writes a text report to standard output.\n\noptions:\n";
  table.PrintHelp(out);
  out << "\n";
  PrintExitStatusHelp(out,
                      "the report was not written (a picture library missing, OUT not "
                      "writable)");
}

}  // namespace

int RunReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunReportCommand(args, GetProgramDirectory(), out, err);
}

int RunReportCommand(const std::vector<std::string>& args, const std::string& programDirectory,
                     std::ostream& out, std::ostream& err) {
  ReportRequest request;
  const OptionTable table = ReportOptionTable(request);
  auto error = table.Parse(args, request.positional);
  if (!error && request.positional.size() != 1)
    error = "usage: holvinde-cli report " + table.Synopsis() + " OUT";
  const std::string outPath = request.positional.empty() ? "" : request.positional[0];
  const bool toStdout = outPath == "-";
  if (!error && !request.kind) {
    const OutputFormat format = toStdout ? OutputFormat::Text : FormatFromPath(outPath);
    if (format == OutputFormat::Pdf || format == OutputFormat::Svg)
      error = "PDF and SVG are fingering charts: holvinde-cli chart ... " + outPath;
    request.kind = format == OutputFormat::Rtf ? kWordprocessorReport : kTextReport;
  }
  if (!error && toStdout && request.kind == kWordprocessorReport)
    error = "- (standard output) takes text reports only";
  if (error) {
    err << "holvinde-cli report: " << *error << "\n";
    return kExitBadInput;
  }
  request.options.kind = *request.kind;

  FingeringSet set;
  if (!LoadFingeringSet(request.set, request.octave, "report", set, err)) return kExitBadInput;
  ReportBrowserState state;
  state.octave = request.octave;
  state.displayTrill = set.displayTrill;
  state.builtInView = set.builtInView;
  state.fileCaption = set.fileCaption;
  state.readMeAvailable = set.readMeAvailable;
  if (!request.note.empty()) {
    const auto note = ParseNote(request.note, set.naming.recorderType);
    if (!note) {
      err << "holvinde-cli report: " << BadNoteMessage(request.note, set.naming.recorderType)
          << "\n";
      return kExitBadInput;
    }
    state.note = *note;
  }

  if (toStdout) {
    ReportWriter writer(set.table, state, set.naming, request.options, nullptr);
    writer.WriteReport();
    out << writer.Output();
    return out.good() ? kExitOk : kExitFailed;
  }
  PictureLibrary pictures(programDirectory);
  const Outcome outcome = CreateReport(outPath, set.table, state, set.naming, request.options,
                                       pictures, request.paper.value_or(LocalePaperKind()));
  if (!outcome) {
    // The first message names the file the failure is about (the picture
    // library or the report) and carries the system's reason; a library
    // failure then says that the report was not written.
    const std::vector<std::string> messages = ReportFailureMessages(outcome);
    for (std::size_t i = 0; i < messages.size(); ++i)
      WriteFailureLine(err, "report", i == 0 ? outcome.path : outPath, messages[i],
                       i == 0 ? outcome.reason : std::error_code());
    return kExitFailed;
  }
  out << "Report written to " << outPath << "\n";
  return kExitOk;
}

CliCommand ReportCommand() {
  return {"report", "write the report of File > Report... (text or RTF)",
          [](const CommandArgs& args, std::ostream& out, std::ostream& err) {
            return RunReportCommand(args, out, err);
          },
          PrintReportHelp};
}

}  // namespace holvinde::cli
