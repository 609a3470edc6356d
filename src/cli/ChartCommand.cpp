#include "cli/ChartCommand.h"

#include <memory>

#include "cli/CliArguments.h"
#include "cli/FingeringSetOptions.h"
#include "core/charts/ChartContent.h"
#include "core/data/RecorderTypeName.h"
#include "qt/ChartWriter.h"

namespace holvinde::cli {

namespace {

struct ChartRequest {
  FingeringSetRequest set;
  ChartOptions options;
  std::optional<ChartFormat> format;
  std::optional<PaperKind> paper;
  std::vector<std::string> positional;  // OUT
};

OptionTable ChartOptionTable(ChartRequest& request) {
  OptionTable table;
  AddFingeringSetOptions(table, request.set);
  table.Add({"--scope", "octave|all|overview",
             "one octave (default), all three (a page each) or the 36 standard "
             "fingerings on one page",
             [&request](const std::string& value) -> std::optional<std::string> {
               auto scope = ParseChoice(value, {"octave", "all", "overview"});
               if (!scope) return "unknown scope '" + value + "' (octave, all or overview)";
               request.options.scope = *scope;
               return std::nullopt;
             }});
  table.Add({"--octave", "1-3", "the octave of --scope octave (default 1)",
             [&request](const std::string& value) -> std::optional<std::string> {
               auto octave = ParseOctave(value);
               if (!octave) return "bad octave '" + value + "' (1, 2 or 3)";
               request.options.octave = *octave;
               return std::nullopt;
             }});
  table.Add({"--colors", "window|cyan-red|cyan-maroon|gray-red|gray-maroon|black-white",
             "the pictures' colours: the window's (default) or a report scheme",
             [&request](const std::string& value) -> std::optional<std::string> {
               auto color = ParseChoice(value, {"window", "cyan-red", "cyan-maroon", "gray-red",
                                                "gray-maroon", "black-white"});
               if (!color)
                 return "unknown colors '" + value +
                        "' (window, cyan-red, cyan-maroon, gray-red, gray-maroon or black-white)";
               request.options.colors = static_cast<ChartColors>(*color);
               return std::nullopt;
             }});
  table.Add({"--paper", "a4|letter", "the paper (default: the locale's, A4 unless Letter)",
             [&request](const std::string& value) -> std::optional<std::string> {
               auto paper = ParseChoice(value, {"a4", "letter"});
               if (!paper) return "unknown paper '" + value + "' (a4 or letter)";
               request.paper = *paper == 1 ? PaperKind::Letter : PaperKind::A4;
               return std::nullopt;
             }});
  table.Add({"--no-alternates", "", "the standard fingerings only",
             [&request](const std::string&) -> std::optional<std::string> {
               request.options.includeAlternates = false;
               return std::nullopt;
             }});
  table.Add({"--no-text", "", "leave out info texts and messages",
             [&request](const std::string&) -> std::optional<std::string> {
               request.options.includeText = false;
               return std::nullopt;
             }});
  table.Add({"--format", "pdf|svg", "the file format (default: by OUT's extension)",
             [&request](const std::string& value) -> std::optional<std::string> {
               auto format = ParseChoice(value, {"pdf", "svg"});
               if (!format) return "unknown format '" + value + "' (pdf or svg)";
               request.format = *format == 1 ? ChartFormat::Svg : ChartFormat::Pdf;
               return std::nullopt;
             }});
  return table;
}

void PrintChartHelp(std::ostream& out) {
  ChartRequest request;
  const OptionTable table = ChartOptionTable(request);
  out << "usage: holvinde-cli chart " << table.Synopsis() << " OUT\n\n"
      << "Writes a fingering chart to print, as File > Export Chart... does: each note\n"
         "with its name, the note on a staff, its fingerings as scalable pictures with\n"
         "trill markers, and their texts; the set's caption, the instrument, a key to\n"
         "the symbols and page numbers on every page.\n\n"
         "The format follows OUT's extension when --format is not given: .pdf writes\n"
         "PDF, .svg SVG (the pages one below the other); other names are refused.\n\n"
         "options:\n";
  table.PrintHelp(out);
  out << "\n";
  PrintExitStatusHelp(out, "the chart was not written (OUT not writable)");
}

}  // namespace

int RunChartCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ChartRequest request;
  const OptionTable table = ChartOptionTable(request);
  auto error = table.Parse(args, request.positional);
  if (!error && request.positional.size() != 1)
    error = "usage: holvinde-cli chart " + table.Synopsis() + " OUT";
  const std::string outPath = request.positional.empty() ? "" : request.positional[0];
  if (!error && outPath == "-") error = "charts are files: name OUT.pdf or OUT.svg";
  if (!error && !request.format) {
    const OutputFormat format = FormatFromPath(outPath);
    if (format == OutputFormat::Pdf)
      request.format = ChartFormat::Pdf;
    else if (format == OutputFormat::Svg)
      request.format = ChartFormat::Svg;
    else
      error = "cannot tell the format of '" + outPath + "': name it .pdf or .svg, or give --format";
  }
  if (error) {
    err << "holvinde-cli chart: " << *error << "\n";
    return kExitBadInput;
  }
  request.options.paper = request.paper.value_or(LocalePaperKind());

  FingeringSet set;
  if (!LoadFingeringSet(request.set, request.options.octave, "chart", set, err))
    return kExitBadInput;
  const std::vector<ChartNote> notes =
      BuildChartContent(set.table, set.naming, set.displayTrill, request.options);
  const ChartTitles titles{set.builtInView ? "BuiltIn Fingerings" : set.fileCaption,
                           RecorderTypeName(set.naming.recorderType)};

  const ChartWriteResult result =
      WriteChart(outPath, *request.format, notes, titles, request.options);
  if (!result.outcome) {
    const Outcome& failure = result.outcome;
    err << "holvinde-cli chart: " << outPath << ": "
        << (failure.reason ? failure.reason.message() : failure.message) << "\n";
    return kExitFailed;
  }
  out << "Chart written to " << outPath << " (" << result.pages
      << (result.pages == 1 ? " page" : " pages") << ")\n";
  return kExitOk;
}

CliCommand ChartCommand() {
  return {"chart", "write a fingering chart to print (PDF or SVG)", RunChartCommand,
          PrintChartHelp};
}

}  // namespace holvinde::cli
