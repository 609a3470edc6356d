#include "core/reports/CreateReport.h"

#include "core/io/AtomicFileWriter.h"
#include "core/reports/ReportWriter.h"

namespace holvinde {

ReportSaveDialog ReportSaveDialogFor(int kind) {
  if (kind == kWordprocessorReport)
    return {"rtf", "*.rtf", "RTF files (*.rtf)|*.rtf|All files (*.*)|*.*||"};
  return {"txt", "*.txt", "Text files (*.txt)|*.txt|All files (*.*)|*.*||"};
}

Outcome CreateReport(const std::string& path, const FingeringTable& table,
                     const ReportBrowserState& state, const NoteNaming& naming,
                     const ReportOptions& options, PictureLibrary& pictures, PaperKind paper) {
  AtomicFileWriter file(path);
  if (!file.Open())
    return Outcome::Failure(std::string(kCannotOpenReportMessage), path, file.Error());

  const bool rtf = options.kind == kWordprocessorReport;
  // Sharp pictures are drawn, not taken from a library.
  if (rtf && !options.sharpPictures) {
    Outcome loaded = pictures.EnsureLoaded(options.recorderColor);
    if (!loaded) {
      // Nothing has reached the report file yet: giving the writer up leaves
      // a file already at the path as it was, and creates none.
      file.Discard();
      return loaded;
    }
  }

  ReportWriter writer(table, state, naming, options, rtf ? &pictures : nullptr);
  writer.SetPaper(paper);
  writer.WriteReport();
  if (!file.Write(writer.Output()) || !file.Commit())
    return Outcome::Failure(std::string(kCannotWriteReportMessage), path, file.Error());
  return Outcome::Success();
}

std::vector<std::string> ReportFailureMessages(const Outcome& outcome) {
  if (outcome) return {};
  std::vector<std::string> messages{outcome.message};
  if (IsPictureLibraryMessage(outcome.message)) messages.emplace_back(kCannotLoadPicturesMessage);
  return messages;
}

}  // namespace holvinde
