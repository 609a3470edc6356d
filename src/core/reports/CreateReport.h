#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/FingeringTable.h"
#include "core/data/NoteNames.h"
#include "core/reports/Paper.h"
#include "core/reports/PictureLibrary.h"
#include "core/reports/ReportBrowserState.h"
#include "core/reports/ReportOptions.h"

namespace holvinde {

inline constexpr std::string_view kReportErrorTitle = "Holvinde file I/O error";
inline constexpr std::string_view kCannotOpenReportMessage = "Cannot open report file";
inline constexpr std::string_view kCannotWriteReportMessage = "Cannot write report file";
inline constexpr std::string_view kCannotLoadPicturesMessage =
    "Cannot load recorder picture lib. Cannot create rtf report.";

// What the save-file dialog of a report kind proposes.
struct ReportSaveDialog {
  std::string_view defaultExtension;
  std::string_view proposedName;
  std::string_view filter;
};

ReportSaveDialog ReportSaveDialogFor(int kind);

struct ReportOutcome {
  enum Status {
    Written,        // the report is complete at its path
    CannotOpen,     // nothing was created
    LibraryFailed,  // the picture library did not load; nothing was created or changed
    CannotWrite,    // nothing was created
  };
  Status status = Written;
  // Messages for the user, in order, each to be shown with kReportErrorTitle
  // and a warning icon. Empty when the report was written.
  std::vector<std::string> messages;
  // The file a failure is about (the report or a picture library) and the
  // system's reason, for the command line.
  std::string failedPath;
  std::string reason;

  bool ok() const { return status == Written; }
};

// Writes the report that the options ask for to `path`, whole or not at all:
// a report that fails for any reason (its picture library missing, short or
// unreadable; a write error) leaves an existing file exactly as it was and
// creates none. Word-processor reports first make sure the library of the
// options' colour is in `pictures`. Shows nothing; opening the finished report is the
// caller's business. Word-processor reports are laid out for `paper`.
ReportOutcome CreateReport(const std::string& path, const FingeringTable& table,
                           const ReportBrowserState& state, const NoteNaming& naming,
                           const ReportOptions& options, PictureLibrary& pictures,
                           PaperKind paper = LocalePaperKind());

}  // namespace holvinde
