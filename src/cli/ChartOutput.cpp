/*
 * Shared steps of the chart commands. AddChartPageOptions registers the page options into a
 * caller's table, and ChooseChartFormat settles PDF or SVG before any work is done. WriteChartFile
 * loads the chart module only at the moment of writing, then runs its write function and turns the
 * result into an exit status and a message.
 */
#include "cli/ChartOutput.h"

#include <ostream>

#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/CommonOptions.h"
#include "cli/EchoInput.h"
#include "cli/FailureLine.h"
#include "cli/PrivateRuntimeFolder.h"
#include "core/charts/ChartExporter.h"
#include "core/files/ProgramModule.h"

namespace holvinde::cli {

void AddChartPageOptions(OptionTable& table, ChartOptions& options,
                         std::optional<PaperKind>& paper) {
  table.Add(ChartColorsOption(options.colors,
                              "the pictures' colours: the window's (default) or a report scheme"));
  table.Add(PaperOption(paper, "the paper (default: the locale's, A4 unless Letter)"));
  table.Add(FlagOption("--no-alternates", "the standard fingerings only",
                       [&options] { options.includeAlternates = false; }));
  table.Add(FlagOption("--no-text", "leave out info texts and messages",
                       [&options] { options.includeText = false; }));
  table.Add(FlagOption("--hole-numbers", "number the holes on every picture (thumb 0, holes 1-7)",
                       [&options] { options.holeNumbers = true; }));
}

std::optional<std::string> ChooseChartFormat(const std::string& outPath,
                                             std::optional<ChartFormat>& format,
                                             std::string_view otherChoice) {
  // Copied to a std::string so it can be joined with the messages below.
  const std::string other(otherChoice);
  // A chart is painted into a file by its path; it cannot go to a stream.
  if (outPath == "-")
    return "charts are files, not standard output: name OUT.pdf or OUT.svg" +
           (other.empty() ? std::string() : ", or give " + other);
  // A format already given wins over the extension, so "out.txt --format svg" is accepted.
  if (format) return std::nullopt;
  switch (FormatFromPath(outPath)) {
    case OutputFormat::Pdf:
      format = ChartFormat::Pdf;
      return std::nullopt;
    case OutputFormat::Svg:
      format = ChartFormat::Svg;
      return std::nullopt;
    // Text and RTF, including a name with no extension, land here.
    default:
      return "cannot tell the format of '" + EchoInput(outPath, kPathEchoLimit) +
             "': name it .pdf or .svg, " +
             (other.empty() ? std::string("or give --format") : "give --format, or " + other);
  }
}

int WriteChartFile(const char* command, const ChartRequest& request, std::ostream& out,
                   std::ostream& err) {
  // Qt's painters are in the chart module beside the program, loaded now.
  const ModuleFunction writeChart =
      FindProgramModuleFunction(kChartModuleFile, kWriteChartFunction);
  if (!writeChart) {
    WriteFailureLine(err, command, writeChart.path, "cannot load the chart module",
                     writeChart.reason);
    // A chart module that cannot be loaded counts as bad input, not as a failed write.
    return kExitBadInput;
  }
  // The folder object lives for the whole write call below.
  const PrivateRuntimeFolder runtimeFolder;
  const ChartWriteResult result = writeChart.As<WriteChartFunction>()(request);
  if (!result.outcome) {
    WriteFailureLine(err, command, result.outcome);
    // The chart module's own outcome tells why the chart was not written.
    return kExitFailed;
  }
  out << ChartWrittenMessage(request.path, result.pages) << "\n";
  return kExitOk;
}

}  // namespace holvinde::cli
