#include "GeneratedFingeringFile.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace holvinde::bench {

namespace {

// A small fixed pseudo-random sequence, so every run reads the same file.
class Sequence {
 public:
  int Below(int n) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(n));
  }
  bool OneIn(int n) { return Below(n) == 0; }

 private:
  std::uint64_t state_ = 0x2024;
};

constexpr std::array<std::string_view, 13> kNoteCodes = {"fn", "gf", "gn", "af", "an", "bf", "bn",
                                                         "cn", "df", "dn", "ef", "en", "ng"};
constexpr std::array<std::string_view, 7> kWords = {"flat",  "sharp", "trill", "half-hole",
                                                    "thumb", "bell",  "%%+00"};
constexpr std::string_view kHoleStates = "ccoo5ps";
constexpr std::string_view kTrillMarks = "----12";

// Words up to a length between 1 and maxLength, so that lines of every
// length up to the limit occur.
std::string Words(Sequence& random, std::size_t maxLength) {
  const auto target = 1 + static_cast<std::size_t>(random.Below(static_cast<int>(maxLength)));
  std::string text;
  while (text.size() + 10 < target) {
    if (!text.empty()) text += ' ';
    text += kWords[static_cast<std::size_t>(random.Below(kWords.size()))];
  }
  return text;
}

// A full code: "d", eleven hole fields (state and trill mark) and the
// trill-mode and spare digits, grouped with commas as files often are.
std::string FullCode(Sequence& random) {
  std::string code = "d";
  for (int field = 0; field < 11; ++field) {
    if (field > 0 && random.OneIn(3)) code += ',';
    code += kHoleStates[static_cast<std::size_t>(random.Below(kHoleStates.size()))];
    code += kTrillMarks[static_cast<std::size_t>(random.Below(kTrillMarks.size()))];
  }
  code += "01"[random.Below(2)];
  code += '0';
  return code;
}

std::string Position(Sequence& random) {
  const int position = random.Below(100);
  return std::string(1, static_cast<char>('0' + position / 10)) +
         static_cast<char>('0' + position % 10);
}

std::string FingeringRecord(Sequence& random) {
  std::string line = "F" + Position(random);
  switch (random.Below(20)) {
    case 0:  // a trill reference
      return line + "dr1" + Position(random);
    case 1:  // a relative reference
      return line + "d+01" + Position(random);
    case 2:  // a note reference
      return line + "d=" + std::string(kNoteCodes[static_cast<std::size_t>(random.Below(12))]) +
             "2" + Position(random);
    case 3:  // a message
      return line + "dm" + Words(random, 190);
    case 4:  // a picture suffix
      return line + FullCode(random) + ";bmp=pictures/alt" + Position(random) + ".bmp";
    case 5:  // error 50: no display letter
      return line + "x" + FullCode(random).substr(1);
    case 6:  // error 56: a field short
      return line + FullCode(random).substr(0, 22);
    default:
      return line + FullCode(random);
  }
}

std::string NoteRecord(Sequence& random) {
  const std::string code(kNoteCodes[static_cast<std::size_t>(random.Below(13))]);
  const std::string octave(1, static_cast<char>('1' + random.Below(3)));
  switch (random.Below(12)) {
    case 0:
      return "N" + code + octave + ";Do";
    case 1:  // error 20
      return "N" + code + "4";
    case 2:  // error 15
      return "Nzz" + octave;
    default:
      return "N" + code + octave;
  }
}

// One record or comment, chosen with roughly the mix of a real chart:
// mostly fingerings and their texts.
std::string Line(Sequence& random, int number) {
  if (number % 2000 == 0)
    return "N" + std::string(kNoteCodes[static_cast<std::size_t>(number / 2000 % 12)]) + "1";
  const int kind = random.Below(100);
  if (kind < 6) return "* " + Words(random, 200);
  if (kind < 8) return "";
  if (kind < 9) return "C" + Words(random, random.OneIn(4) ? 200 : 80);  // sometimes error 80
  if (kind < 10) return random.OneIn(3) ? "V286" : (random.OneIn(2) ? "V0285" : "V285");
  if (kind < 11) return std::string("R") + "asbq"[random.Below(4)];
  if (kind < 13)
    return std::string("H") + "0123456789ABCDx"[random.Below(15)] + "Alternates " +
           Position(random);
  if (kind < 14) return "O" + std::string(1, "1234"[random.Below(4)]) + "staff.bmp,Octave staff";
  if (kind < 20) return NoteRecord(random);
  if (kind < 60) return FingeringRecord(random);
  if (kind < 62) return random.OneIn(2) ? "Ishade" : "ISHADE";
  if (kind < 63) return "Nrm" + std::string(random.OneIn(2) ? "0" : "1");
  if (kind < 64) return "Q unknown record";  // error 5
  return "I" + Words(random, 199);
}

}  // namespace

std::string GenerateFingeringFile(int lines) {
  Sequence random;
  std::string file;
  file.reserve(static_cast<std::size_t>(lines) * 48);
  for (int number = 0; number < lines; ++number) {
    std::string line = Line(random, number);
    if (line.size() > 200) line.resize(200);
    file += line;
    file += "\r\n";
  }
  return file;
}

}  // namespace holvinde::bench
