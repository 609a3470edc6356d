#include "core/reports/CreateReport.h"

#include "core/io/AtomicFileWriter.h"
#include "core/reports/ReportWriter.h"

namespace holvinde {

ReportSaveDialog ReportSaveDialogFor(int kind) {
  if (kind == kWordprocessorReport)
    return {"rtf", "*.rtf", "RTF files (*.rtf)|*.rtf|All files (*.*)|*.*||"};
  return {"txt", "*.txt", "Text files (*.txt)|*.txt|All files (*.*)|*.*||"};
}

ReportOutcome CreateReport(const std::string& path, const FingeringTable& table,
                           const ReportBrowserState& state, const NoteNaming& naming,
                           const ReportOptions& options, PictureLibrary& pictures,
                           PaperKind paper) {
  AtomicFileWriter file(path);
  if (!file.Open())
    return {ReportOutcome::CannotOpen,
            {std::string(kCannotOpenReportMessage)},
            path,
            file.Error().message()};

  const bool rtf = options.kind == kWordprocessorReport;
  if (rtf) {
    const PictureLibrary::LoadResult loaded = pictures.EnsureLoaded(options.recorderColor);
    if (!loaded.ok) {
      // Nothing has reached the report file yet: giving the writer up leaves
      // a file already at the path as it was, and creates none.
      file.Discard();
      return {ReportOutcome::LibraryFailed,
              {loaded.message, std::string(kCannotLoadPicturesMessage)},
              loaded.path,
              loaded.reason};
    }
  }

  ReportWriter writer(table, state, naming, options, rtf ? &pictures : nullptr);
  writer.SetPaper(paper);
  writer.WriteReport();
  if (!file.Write(writer.Output()) || !file.Commit())
    return {ReportOutcome::CannotWrite,
            {std::string(kCannotWriteReportMessage)},
            path,
            file.Error().message()};
  return {};
}

}  // namespace holvinde
