#include "core/files/FingeringRecordParser.h"

#include <algorithm>
#include <array>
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

// Records are compared in ASCII lower case; other bytes stay as they are.
constexpr char LowerChar(char c) {
  return LowerAsciiChar(c);
}

std::string Lower(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = LowerChar(c);
  return lowered;
}

// Column `index` (0-based) of a record, or '\0' past its end.
char At(std::string_view record, std::size_t index) {
  return index < record.size() ? record[index] : '\0';
}

std::string_view From(std::string_view record, std::size_t index) {
  return index < record.size() ? record.substr(index) : std::string_view{};
}

bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

// The bytes of a set, looked up by value: a record's letter is tested
// against a table, not searched for in a string (a call to memchr each).
class ByteSet {
 public:
  constexpr explicit ByteSet(std::string_view bytes) {
    for (const char byte : bytes) members_[static_cast<unsigned char>(byte)] = true;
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

bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (LowerChar(text[i]) != lower[i]) return false;
  return true;
}

// Where the picture suffix of a fingering code begins: its first ";bmp=" in
// any case, or npos.
std::size_t FindPictureSuffix(std::string_view code) {
  std::size_t at = code.find(kPictureSuffixMarker[0]);
  while (at != std::string_view::npos &&
         !EqualsIgnoringCase(code.substr(at, kPictureSuffixMarker.size()), kPictureSuffixMarker))
    at = code.find(kPictureSuffixMarker[0], at + 1);
  return at;
}

}  // namespace

FingeringRecordParser::FingeringRecordParser(const NoteNaming& naming, int octave)
    : naming_(naming), octave_(octave) {
  ResetCustomNames(naming_);
}

int FingeringRecordParser::ProcessLine(std::string_view line) {
  if (line.empty() || line[0] == ' ' || line[0] == '*') return kRecordOk;
  int result = kErrorRecordCode;
  switch (LowerChar(line[0])) {
    case 'c':
      result = Caption(line);
      break;
    case 'v':
      result = VersionRecord(line);
      break;
    case 'r':
      result = RecorderTypeRecord(line);
      break;
    case 'h':
      result = Heading(line);
      break;
    case 'n':
      result = Note(line);
      break;
    case 'o':
      result = OctaveStaff(line);
      break;
    case 'f':
      result = Fingering(line);
      break;
    case 'i':
      result = Info(line);
      break;
    default:
      break;
  }
  if (result != kRecordOk) ++errorCount_;
  return result;
}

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
  switch (LowerChar(At(line, 1))) {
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
  const char selector = LowerChar(line[1]);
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
  const std::string head = Lower(line.substr(0, 4));
  const std::string_view code = From(head, 1).substr(0, 2);
  if (code == "rm") {
    noteBase_ = kReadMeBase;
    file_.readMeAvailable = true;
    file_.readMeMode = At(head, 3) != '0';
    return kRecordOk;
  }
  const int noteIndex = code.size() == 2 ? NoteCodeIndex(code) : -1;
  if (noteIndex < 0) return kErrorNoteName;
  const int octave = OctaveDigit(At(head, 3));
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

int FingeringRecordParser::Fingering(std::string_view line) {
  if (!noteBase_) return kErrorNoNoteForFingering;
  // The position is exactly two ASCII digits: a letter O typed for a zero,
  // a blank or a sign would otherwise land on another slot without a word.
  const char tens = At(line, 1);
  const char units = At(line, 2);
  if (!IsAsciiDigit(tens) || !IsAsciiDigit(units)) return kErrorFingeringPosition;
  const int position = (tens - '0') * 10 + (units - '0');
  const int slot = *noteBase_ + position;
  currentSlot_ = slot;
  // The slot is most likely not in the cache: it is fetched while the code
  // is read.
  table_.PrefetchSlot(slot);

  if (!kDisplayLetterSet.Contains(LowerChar(At(line, 3)))) return kErrorDisplayHide;
  if (kFreeTextKindSet.Contains(LowerChar(At(line, 4)))) {
    // Message, label, wide message, picture file: the text keeps its case.
    const char kinds[] = {LowerChar(line[3]), LowerChar(line[4])};
    code_.assign(kinds, 2);
    code_.append(From(line, 5));
    table_.SetCode(slot, code_);
    return kRecordOk;
  }

  // The code from its display letter on, in lower case, built in one pass
  // in a buffer that keeps its storage from record to record: the commas
  // before the picture suffix dropped, the suffix kept as it is. The suffix
  // is found first (a ';' is rare), so the code itself is copied eight bytes
  // at a time (LowerWithoutCommas, which writes whole words: room for eight
  // bytes more).
  const std::string_view rest = From(line, 3);
  const std::size_t suffixAt = FindPictureSuffix(rest);
  const std::size_t codeEnd = std::min(suffixAt, rest.size());
  code_.resize(rest.size() + 8);
  char* const code = code_.data();
  std::size_t kept = LowerWithoutCommas(rest.data(), codeEnd, code);
  const std::string_view proper(code, kept);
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

  if (suffixAt != std::string_view::npos)
    for (std::size_t i = suffixAt; i < rest.size(); ++i) code[kept++] = LowerChar(rest[i]);
  table_.SetCode(slot, std::string_view(code, kept));
  // An I record for the slot usually comes next.
  table_.PrefetchText(slot);
  return kRecordOk;
}

int FingeringRecordParser::Info(std::string_view line) {
  if (!noteBase_ || !currentSlot_) return kErrorNoFingeringForInfo;
  if (EqualsIgnoringCase(line, "ishade"))
    table_.SetShade(*currentSlot_, true);
  else
    table_.SetText(*currentSlot_, From(line, 1));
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
