#pragma once

namespace holvinde {

enum ReportScope : int { kCurrentNote = 0, kCurrentOctave = 1, kAllNotes = 2 };
enum ReportKind : int { kTextReport = 0, kWordprocessorReport = 1 };

// Colour schemes of the word-processor report's pictures.
enum RecorderColor : int {
  kCyanRed = 0,
  kCyanMaroon = 1,
  kGrayRed = 2,
  kGrayMaroon = 3,
  kBlackWhite = 4,
};

// What a report covers and how it is written. One record lives for the whole
// run; it starts with these values and changes only through the report dialog.
struct ReportOptions {
  int includeText = 1;        // info texts, messages, labels, the ReadMe and the legend
  int reformatLongLines = 1;  // wrap texts of text reports at 68 characters
  int scope = kCurrentNote;
  int kind = kTextReport;
  int recorderColor = kCyanRed;  // picture library of word-processor reports
  int trillWording = 0;          // trill remarks in words instead of "^" and "v"
  int openAfterWriting = 0;      // open the finished report in its application

  bool operator==(const ReportOptions&) const = default;
};

}  // namespace holvinde
