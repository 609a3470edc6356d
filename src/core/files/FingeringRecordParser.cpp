#include "core/files/FingeringRecordParser.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "core/data/FingeringCode.h"
#include "core/files/CodeBytes.h"
#include "core/files/FileFormat.h"
#include "core/files/RecordErrors.h"

namespace holvinde {

namespace {

constexpr std::size_t kCaptionLimit = 80;
constexpr std::size_t kNoteRecordLimit = 10;
constexpr std::string_view kDisplayLetters = "dhrstw";
constexpr std::string_view kFreeTextKinds = "mlwb";

// Column `index` (0-based) of a record, or '\0' past its end.
char At(std::string_view record, std::size_t index) {
  return index < record.size() ? record[index] : '\0';
}

std::string_view From(std::string_view record, std::size_t index) {
  return index < record.size() ? record.substr(index) : std::string_view{};
}

// The bytes after the first `index` of a record the caller knows to be
// that long: string_view::substr would check the length again (and keep
// a throw for it).
std::string_view After(std::string_view record, std::size_t index) {
  return {record.data() + index, record.size() - index};
}

bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

// The letters of a set in either case, looked up by value: a record's
// letter is tested against a table, not searched for in a string (a call to
// memchr each) nor lowered first.
class ByteSet {
 public:
  constexpr explicit ByteSet(std::string_view lowerLetters) {
    for (const char letter : lowerLetters) {
      members_[static_cast<unsigned char>(letter)] = true;
      members_[static_cast<unsigned char>(letter - 'a' + 'A')] = true;
    }
  }
  constexpr bool Contains(char c) const { return members_[static_cast<unsigned char>(c)]; }

 private:
  std::array<bool, 256> members_{};
};

constexpr ByteSet kDisplayLetterSet(kDisplayLetters);
constexpr ByteSet kFreeTextKindSet(kFreeTextKinds);

// '1'..'3' as 0..2, anything else as -1.
int OctaveDigit(char c) {
  return c >= '1' && c <= '3' ? c - '1' : -1;
}

}  // namespace

FingeringRecordParser::FingeringRecordParser(const NoteNaming& naming, int octave)
    : naming_(naming), octave_(octave) {
  ResetCustomNames(naming_);
}

// The reader of a record that `Read` reads: a plain function, so the table
// holds plain pointers, and `Read` is called directly inside it.
template <int (FingeringRecordParser::*Read)(std::string_view)>
int FingeringRecordParser::ReadWith(FingeringRecordParser& parser, std::string_view line) {
  return (parser.*Read)(line);
}

constexpr FingeringRecordParser::Readers FingeringRecordParser::MakeReaders() {
  Readers readers{};
  readers.fill([](FingeringRecordParser&, std::string_view) -> int { return kErrorRecordCode; });
  // A blank or '*' starts a comment.
  readers[' '] =
      readers['*'] = [](FingeringRecordParser&, std::string_view) -> int { return kRecordOk; };
  // A record letter in either case.
  const auto letter = [&readers](char lower, Reader reader) {
    readers[static_cast<unsigned char>(lower)] = reader;
    readers[static_cast<unsigned char>(lower - 'a' + 'A')] = reader;
  };
  letter('c', &ReadWith<&FingeringRecordParser::Caption>);
  letter('v', &ReadWith<&FingeringRecordParser::VersionRecord>);
  letter('r', &ReadWith<&FingeringRecordParser::RecorderTypeRecord>);
  letter('h', &ReadWith<&FingeringRecordParser::Heading>);
  letter('n', &ReadWith<&FingeringRecordParser::Note>);
  letter('o', &ReadWith<&FingeringRecordParser::OctaveStaff>);
  letter('f', &ReadWith<&FingeringRecordParser::Fingering>);
  letter('i', &ReadWith<&FingeringRecordParser::Info>);
  return readers;
}

// Made by the compiler: no reader is missing however early a file is read.
constinit const FingeringRecordParser::Readers FingeringRecordParser::kReaders = MakeReaders();

// A caption over 80 characters is cut and still taken, but counts as an error.
int FingeringRecordParser::Caption(std::string_view line) {
  const std::string_view text = From(line, 1);
  if (text.size() > kCaptionLimit) {
    file_.fileCaption = std::string(text.substr(0, kCaptionLimit));
    return kErrorCaptionTooLong;
  }
  file_.fileCaption = std::string(text);
  return kRecordOk;
}

int FingeringRecordParser::VersionRecord(std::string_view line) {
  if (line.size() != 4) return kErrorVersionLength;
  if (ReadDecimal(line.substr(1, 3)) > kProgramVersion) {
    version_ = VersionCheck::Failed;
    return kErrorVersionTooHigh;
  }
  version_ = VersionCheck::Passed;
  return kRecordOk;
}

int FingeringRecordParser::RecorderTypeRecord(std::string_view line) {
  switch (LowerAsciiChar(At(line, 1))) {
    case 'a':
      naming_.recorderType = kAlto;
      break;
    case 's':
      naming_.recorderType = kSoprano;
      break;
    case 'b':
      naming_.recorderType = kBass;
      break;
    default:
      return kErrorRecorderType;
  }
  SelectNoteNames(naming_, octave_);
  return kRecordOk;
}

int FingeringRecordParser::Heading(std::string_view line) {
  if (line.size() < 2) return kErrorHeadingTooShort;
  const char selector = LowerAsciiChar(line[1]);
  int index = 0;
  if (selector >= '0' && selector <= '9')
    index = selector - '0';
  else if (selector >= 'a' && selector <= 'd')
    index = 10 + (selector - 'a');
  table_.SetHeading(index, std::string(line.substr(2)));
  return kRecordOk;
}

int FingeringRecordParser::Note(std::string_view line) {
  if (line.size() > kNoteRecordLimit) return kErrorNoteTooLong;
  // Columns 2-3 name the note (a shorter record names none), column 4 is
  // the octave; all in lower case.
  if (line.size() < 3) return kErrorNoteName;
  const char code[2] = {LowerAsciiChar(line[1]), LowerAsciiChar(line[2])};
  const char octaveColumn = At(line, 3);
  if (code[0] == 'r' && code[1] == 'm') {
    noteBase_ = kReadMeBase;
    file_.readMeAvailable = true;
    file_.readMeMode = octaveColumn != '0';
    return kRecordOk;
  }
  const int noteIndex = NoteCodeIndex(std::string_view(code, 2));
  if (noteIndex < 0) return kErrorNoteName;
  const int octave = OctaveDigit(octaveColumn);
  if (octave < 0) {
    // The note is taken all the same, in octave 1.
    noteBase_ = NoteBase(0, noteIndex);
    return kErrorNoteOctave;
  }
  noteBase_ = NoteBase(octave, noteIndex);
  if (line.size() == 4) return kRecordOk;
  if (line[4] != ';') return kErrorNoteSeparator;
  // The name lists have 12 entries; "ng" has none of its own.
  if (noteIndex >= kNotesPerOctave) return kErrorNoteNameForNg;
  const std::string_view name = From(line, 5);
  naming_.customNames = true;
  naming_.customNoteNames[octave][noteIndex] = name.empty() ? std::string(" ") : std::string(name);
  return kRecordOk;
}

int FingeringRecordParser::OctaveStaff(std::string_view line) {
  std::string picture = " ";
  std::string text = " ";
  const std::size_t comma = line.find(',');
  if (line.size() < 3 || (line.size() == 4 && line[3] == ',')) {
    // Both stay blank.
  } else if (comma == std::string_view::npos) {
    picture = std::string(line.substr(2));
  } else {
    picture = comma > 2 ? std::string(line.substr(2, comma - 2)) : std::string();
    text = std::string(line.substr(comma + 1));
  }
  const int octave = OctaveDigit(At(line, 1));
  if (octave < 0) return kErrorStaffOctave;
  file_.staff.picturePaths[octave] = std::move(picture);
  file_.staff.staffTexts[octave] = std::move(text);
  file_.staff.customStaff = true;
  return kRecordOk;
}

// Sets the slot that the record's I records go to, and has it fetched into
// the cache while the code is read.
void FingeringRecordParser::SelectSlot(int slot) {
  currentSlot_ = slot;
  currentPlace_ = FingeringTable::PlaceOf(slot);
  table_.PrefetchSlot(currentPlace_);
}

// An F record of fewer than 5 bytes has no room for a code: refused, but a
// position it gives still becomes the current slot.
int FingeringRecordParser::ShortFingering(std::string_view line) {
  if (line.size() < 3 || !IsAsciiDigit(line[1]) || !IsAsciiDigit(line[2]))
    return kErrorFingeringPosition;
  SelectSlot(*noteBase_ + (line[1] - '0') * 10 + (line[2] - '0'));
  if (line.size() == 3 || !kDisplayLetterSet.Contains(line[3])) return kErrorDisplayHide;
  return kErrorFullFingering;
}

int FingeringRecordParser::Fingering(std::string_view line) {
  if (!noteBase_) return kErrorNoNoteForFingering;
  // From here on, columns 1-4 are read without a bounds check each.
  if (line.size() < 5) [[unlikely]]
    return ShortFingering(line);
  // The position is exactly two ASCII digits: a letter O typed for a zero,
  // a blank or a sign would otherwise land on another slot without a word.
  const char tens = line[1];
  const char units = line[2];
  if (!IsAsciiDigit(tens) || !IsAsciiDigit(units)) return kErrorFingeringPosition;
  SelectSlot(*noteBase_ + (tens - '0') * 10 + (units - '0'));

  if (!kDisplayLetterSet.Contains(line[3])) return kErrorDisplayHide;
  if (kFreeTextKindSet.Contains(line[4])) {
    // Message, label, wide message, picture file: the text keeps its case.
    const std::string_view text = After(line, 5);
    char* const code = CodeRoom(2 + text.size());
    code[0] = LowerAsciiChar(line[3]);
    code[1] = LowerAsciiChar(line[4]);
    if (!text.empty()) std::memcpy(code + 2, text.data(), text.size());
    table_.SetCode(currentPlace_, std::string_view(code, 2 + text.size()));
    return kRecordOk;
  }

  // The code from its display letter on, in lower case, without the commas
  // before its picture suffix.
  const std::string_view rest = After(line, 3);
  char* const code = CodeRoom(rest.size() + kLoweredCodeSlack);
  const LoweredCode lowered = LowerFingeringCode(rest, code);
  const std::string_view proper(code, lowered.properSize);
  const char kind = At(proper, 1);
  std::size_t wanted = kFullCodeLength;
  int error = kErrorFullFingering;
  if (kind == 'r') {
    wanted = 5;
    error = kErrorTrillReference;
  } else if (kind == '+' || kind == '-') {
    wanted = 6;
    error = kErrorRelativeReference;
  } else if (kind == '=') {
    wanted = 7;
    error = kErrorRelativeReference;
  } else if (At(proper, 23) == '2') {
    // Trill-mode digit 2 locks the trill display on, even in a code whose
    // length is then refused.
    file_.trillLocked = true;
  }
  if (proper.size() != wanted) return error;

  table_.SetCode(currentPlace_, std::string_view(code, lowered.size));
  // An I record for the slot usually comes next.
  table_.PrefetchText(currentPlace_);
  return kRecordOk;
}

char* FingeringRecordParser::CodeRoom(std::size_t size) {
  if (code_.size() < size) code_.resize(size);
  return code_.data();
}

int FingeringRecordParser::Info(std::string_view line) {
  if (!noteBase_ || !currentSlot_) return kErrorNoFingeringForInfo;
  if (EqualsIgnoringCase(line, "ishade"))
    table_.SetShade(currentPlace_, true);
  else
    table_.SetText(currentPlace_, After(line, 1));
  return kRecordOk;
}

void FingeringRecordParser::CompleteCustomNames() {
  if (!naming_.customNames) return;
  for (int octave = 1; octave < 3; ++octave)
    for (int note = 0; note < kNotesPerOctave; ++note)
      if (naming_.customNoteNames[octave][note] == kUnsetCustomName)
        naming_.customNoteNames[octave][note] = naming_.customNoteNames[0][note];
}

}  // namespace holvinde
