/*
 * Maps each record error code to the fixed text the load log shows for it. Each message names the
 * record letter, and usually the column, that the check failed on.
 */
#include "core/files/RecordErrors.h"

namespace holvinde {

// Takes a plain int, so a code read back as a number needs no cast. The views point at string
// literals, so they stay valid for the whole run and may be kept.
std::string_view RecordErrorMessage(int code) {
  switch (code) {
    case kErrorRecordCode:
      return "Invalid record code (column 1)";
    case kErrorNoteTooLong:
      return "N record - invalid - must be 10 characters or less";
    case kErrorNoteName:
      return "N record - invalid note name (columns 2-3)";
    case kErrorNoteOctave:
      return "N record - invalid octave (column 4)";
    case kErrorNoteSeparator:
      return "N record - invalid character in column 5 - must be ;";
    case kErrorNoteNameForNg:
      return "N record - custom name not allowed for note ng";
    case kErrorStaffOctave:
      return "O record - invalid - character 2 (octave) must be 1, 2, or 3";
    case kErrorNoNoteForFingering:
      return "F record - invalid - no preceeding N record";
    case kErrorFingeringPosition:
      return "F record - invalid position (columns 2-3)";
    case kErrorDisplayHide:
      return "F record - invalid Display/Hide value (column 4)";
    case kErrorTrillReference:
      return "F record - invalid - Reference record specification is incorrect";
    case kErrorFullFingering:
      return "F record - invalid - Fingering record specification is incorrect";
    case kErrorRelativeReference:
      return "F record - invalid - Relative record specification is incorrect";
    case kErrorNoFingeringForInfo:
      return "I record - invalid - no preceeding N and/or F record";
    case kErrorCaptionTooLong:
      return "C record - too long - truncated at 80 chars";
    case kErrorHeadingTooShort:
      return "H record - invalid - must be at least 2 characters";
    case kErrorRecorderType:
      return "R record - invalid recorder type";
    case kErrorVersionLength:
      return "V record - invalid - must be 4 characters";
    case kErrorVersionTooHigh:
      // Unlike the others, this code is worded as a warning: the version check failed, but the
      // record is not called invalid.
      return "Version test failed - warning issued";
    default:
      // kRecordOk and any int that is not one of the listed codes get an empty view.
      return {};
  }
}

}  // namespace holvinde
