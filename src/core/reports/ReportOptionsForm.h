#pragma once

#include <array>
#include <string_view>

#include "core/reports/ReportOptions.h"

namespace holvinde {

// Control ids of the Create Report dialog (template 170).
namespace report_dialog {
inline constexpr int kTemplateId = 170;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kHelp = 3;
inline constexpr int kCurrentNote = 1067;  // radio group start: scope
inline constexpr int kCurrentOctave = 1068;
inline constexpr int kAllNotes = 1069;
inline constexpr int kIncludeText = 1070;
inline constexpr int kReformatLongLines = 1071;
inline constexpr int kTrillWording = 1072;
inline constexpr int kOpenAfterWriting = 1073;
inline constexpr int kTextReport = 1112;  // radio group start: kind
inline constexpr int kWordprocessorReport = 1113;
inline constexpr int kCyanRed = 1114;  // radio group start: recorder colour
inline constexpr int kCyanMaroon = 1115;
inline constexpr int kGrayRed = 1116;
inline constexpr int kGrayMaroon = 1117;
inline constexpr int kBlackWhite = 1118;
inline constexpr int kSharpPictures = 1074;

// Every check box and radio button, in tab order.
inline constexpr std::array<int, 15> kOptionControls = {
    kCurrentNote,       kCurrentOctave,    kAllNotes,     kIncludeText,
    kTrillWording,      kOpenAfterWriting, kTextReport,   kWordprocessorReport,
    kReformatLongLines, kCyanRed,          kCyanMaroon,   kGrayRed,
    kGrayMaroon,        kBlackWhite,       kSharpPictures};

// Bitmap resources of the colour samples beside radios 1114 to 1118.
inline constexpr std::array<int, 5> kColorSampleBitmaps = {177, 178, 176, 175, 173};

inline constexpr std::string_view kHelpTopic = "hidc_report";
}  // namespace report_dialog

// The rules of the Create Report dialog without the window: what each check
// box and radio button shows, which are enabled, and what a click changes.
// Every click writes straight into the options it edits, so Cancel keeps the
// changes and OK has nothing left to store; the window only mirrors this
// after opening and after each click.
class ReportOptionsForm {
 public:
  explicit ReportOptionsForm(ReportOptions& options) : options_(options) {}

  // Check mark of a check box, or whether a radio button is the selected one
  // of its group. False for ids that are neither.
  bool IsChecked(int controlId) const;

  // "Reformat Long Lines" only for text reports with texts included; the
  // colour radios and "Sharp Pictures" only for word-processor reports;
  // everything else always.
  bool IsEnabled(int controlId) const;

  // A click on a check box flips its field; a click on a radio button selects
  // it. Ids that are neither change nothing. Returns whether the options
  // changed.
  bool Click(int controlId);

  const ReportOptions& Options() const { return options_; }

 private:
  ReportOptions& options_;
};

}  // namespace holvinde
