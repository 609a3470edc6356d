/*
 * Builds a report and saves it through AtomicFileWriter. It opens the destination and, for a
 * word-processor report, loads the pictures for the recorder colour. It then generates the whole
 * text with ReportWriter and writes and commits it. Each failure becomes an outcome carrying the
 * messages to show.
 */
#include "reports/CreateReport.h"

#include <filesystem>

#include "io/AtomicFileWriter.h"
#include "reports/ReportWriter.h"

namespace holvinde {

ReportSaveDialog ReportSaveDialogFor(int kind) {
  // Only the word-processor kind gets RTF. Every other kind gets plain text.
  if (kind == kWordprocessorReport)
    return {"rtf", "*.rtf", "RTF files (*.rtf)|*.rtf|All files (*.*)|*.*||"};
  return {"txt", "*.txt", "Text files (*.txt)|*.txt|All files (*.*)|*.*||"};
}

ReportOutcome CreateReport(const std::string& path, const FingeringTable& table,
                           const ReportBrowserState& state, const NoteNaming& naming,
                           const ReportOptions& options, PictureLibrary& pictures,
                           PaperKind paper) {
  // A folder at the chosen path cannot become a report.
  std::error_code error;
  AtomicFileWriter file(path);
  // Open is tried only when the path is not a directory.
  if (std::filesystem::is_directory(path, error) || !file.Open())
    return {ReportOutcome::CannotOpen, {std::string(kCannotOpenReportMessage)}};

  const bool rtf = options.kind == kWordprocessorReport;
  if (rtf) {
    const PictureLibrary::LoadResult loaded = pictures.EnsureLoaded(options.recorderColor);
    if (!loaded.ok) {
      // The report file has been created already and stays, empty.
      ReportOutcome outcome{ReportOutcome::LibraryFailed,
                            {loaded.message, std::string(kCannotLoadPicturesMessage)}};
      // A failed commit adds a third message after the two loading messages.
      if (!file.Commit()) outcome.messages.push_back(std::string(kCannotWriteReportMessage));
      return outcome;
    }
  }

  // A plain-text report gets no picture library.
  ReportWriter writer(table, state, naming, options, rtf ? &pictures : nullptr);
  writer.SetPaper(paper);
  writer.WriteReport();
  // A failed write skips the commit.
  if (!file.Write(writer.Output()) || !file.Commit())
    return {ReportOutcome::CannotWrite, {std::string(kCannotWriteReportMessage)}};
  return {};
}

}  // namespace holvinde
