#pragma once

#include <string_view>

namespace holvinde {

// What a fingering file record can fail with. The loader counts each and
// logs its message.
enum RecordError : int {
  kRecordOk = 0,
  kErrorRecordCode = 5,
  kErrorNoteTooLong = 10,
  kErrorNoteName = 15,
  kErrorNoteOctave = 20,
  kErrorNoteSeparator = 22,
  kErrorNoteNameForNg = 23,
  kErrorStaffOctave = 30,
  kErrorNoNoteForFingering = 40,
  kErrorFingeringPosition = 45,
  kErrorDisplayHide = 50,
  kErrorTrillReference = 55,
  kErrorFullFingering = 56,
  kErrorRelativeReference = 60,
  kErrorNoFingeringForInfo = 70,
  kErrorCaptionTooLong = 80,
  kErrorHeadingTooShort = 81,
  kErrorRecorderType = 85,
  kErrorVersionLength = 90,
  kErrorVersionTooHigh = 91,
};

// The log message of an error code; empty for a code that has none.
std::string_view RecordErrorMessage(int code);

}  // namespace holvinde
