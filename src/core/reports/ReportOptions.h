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
  bool includeText = true;        // info texts, messages, labels, the ReadMe and the legend
  bool reformatLongLines = true;  // wrap texts of text reports at 68 characters
  int scope = kCurrentNote;
  int kind = kTextReport;
  int recorderColor = kCyanRed;   // picture library of word-processor reports
  bool trillWording = false;      // trill remarks in words instead of "^" and "v"
  bool openAfterWriting = false;  // open the finished report in its application
  // Word-processor reports for printing: pictures drawn sharp from the
  // recorder's description instead of the picture library, a note that runs
  // over a page continued under a "(continued)" heading, and a key to the
  // symbols at the end.
  bool sharpPictures = false;

  bool operator==(const ReportOptions&) const = default;
};

}  // namespace holvinde
