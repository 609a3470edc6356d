#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/FingeringTable.h"
#include "core/data/NoteNames.h"
#include "core/io/Outcome.h"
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

// Writes the report that the options ask for to `path`, whole or not at all:
// a report that fails for any reason (its picture library missing, short or
// unreadable; a write error) leaves an existing file exactly as it was and
// creates none. Word-processor reports first make sure the library of the
// options' colour is in `pictures`. Shows nothing; opening the finished report is the
// caller's business. Word-processor reports are laid out for `paper`.
//
// A failure's outcome is about the report (kCannotOpenReportMessage or
// kCannotWriteReportMessage, `path` and the system's reason) or, when the
// picture library failed, about the library (its message, its path and why).
Outcome CreateReport(const std::string& path, const FingeringTable& table,
                     const ReportBrowserState& state, const NoteNaming& naming,
                     const ReportOptions& options, PictureLibrary& pictures,
                     PaperKind paper = LocalePaperKind());

// The messages a failed report shows, in order, each in a box titled
// kReportErrorTitle with a warning icon: the outcome's message and, when the
// picture library failed, kCannotLoadPicturesMessage after it. None after a
// report that was written.
std::vector<std::string> ReportFailureMessages(const Outcome& outcome);

}  // namespace holvinde
