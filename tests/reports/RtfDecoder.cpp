#include "RtfDecoder.h"

#include <cctype>
#include <cstdint>

namespace holvinde::testing {

namespace {

// Encodes a code point as one to four UTF-8 bytes. For example, 0xE4 is below 0x800, so it gives
// 0xC0|3 = 0xC3, then 0x80|0x24 = 0xA4.
void AppendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Windows-1252 bytes 0x80..0x9F; the rest of the upper half is Latin-1.
constexpr std::uint16_t kCp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Only bytes 0x80 to 0x9F are looked up in the table, indexed from 0. Every other byte is returned
// unchanged as its own code point.
std::uint32_t FromCp1252(unsigned byte) {
  return byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : byte;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct GroupState {
  bool skip = false;
  int unicodeSkip = 1;  // \ucN
};

}  // namespace

std::vector<RtfParagraph> DecodeRtf(std::string_view rtf) {
  std::vector<RtfParagraph> paragraphs;
  // The stack starts with one state for the document level, and the pop at '}' never removes it,
  // even for unbalanced input.
  std::vector<GroupState> stack{GroupState{}};
  RtfParagraph current;
  // keepNext is the property currently in force. It is copied into a paragraph at its \par and
  // reset by \pard.
  bool keepNext = false;
  // Holds a high surrogate until its low partner arrives; 0 means none is pending.
  std::uint32_t highSurrogate = 0;
  int fallbackToSkip = 0;

  auto emit = [&](std::uint32_t c) {
    if (stack.back().skip) return;
    if (fallbackToSkip > 0) {
      --fallbackToSkip;
      return;
    }
    AppendUtf8(current.text, c);
  };

  std::size_t i = 0;
  while (i < rtf.size()) {
    const char c = rtf[i];
    if (c == '{') {
      stack.push_back(stack.back());
      ++i;
    } else if (c == '}') {
      if (stack.size() > 1) stack.pop_back();
      ++i;
    } else if (c == '\r' || c == '\n') {
      ++i;
    } else if (c != '\\') {
      emit(static_cast<unsigned char>(c));
      ++i;
    } else if (i + 1 < rtf.size() &&
               (rtf[i + 1] == '\\' || rtf[i + 1] == '{' || rtf[i + 1] == '}')) {
      emit(static_cast<unsigned char>(rtf[i + 1]));
      i += 2;
    } else if (i + 3 < rtf.size() && rtf[i + 1] == '\'') {
      const int value = HexValue(rtf[i + 2]) * 16 + HexValue(rtf[i + 3]);
      emit(FromCp1252(static_cast<unsigned>(value)));
      i += 4;
    } else if (i + 1 < rtf.size() && rtf[i + 1] == '*') {
      stack.back().skip = true;
      i += 2;
    } else {
      // A control word: letters, an optional signed number, and one
      // delimiting blank that belongs to it.
      std::size_t j = i + 1;
      while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
      const std::string word(rtf.substr(i + 1, j - i - 1));
      std::size_t numberStart = j;
      if (j < rtf.size() && rtf[j] == '-') ++j;
      while (j < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[j]))) ++j;
      const std::string number(rtf.substr(numberStart, j - numberStart));
      // The single blank after a control word is its delimiter, not text.
      if (j < rtf.size() && rtf[j] == ' ') ++j;
      i = j;

      if (word == "fonttbl" || word == "header" || word == "footer" || word == "colortbl" ||
          word == "stylesheet" || word == "info") {
        stack.back().skip = true;
      } else if (word == "pict") {
        if (!stack.back().skip) current.picture = true;
        stack.back().skip = true;
      } else if (word == "par") {
        // A \par inside a skipped destination, such as the header, does not end a body paragraph.
        if (stack.back().skip) continue;
        current.keepNext = keepNext;
        paragraphs.push_back(current);
        current = RtfParagraph{};
      } else if (word == "pard") {
        keepNext = false;
      } else if (word == "keepn") {
        keepNext = true;
      } else if (word == "page") {
        current.pageBefore = true;
      } else if (word == "uc") {
        stack.back().unicodeSkip = std::stoi(number);
      } else if (word == "u" && !number.empty()) {
        int value = std::stoi(number);
        if (value < 0) value += 0x10000;
        const auto unit = static_cast<std::uint32_t>(value);
        if (unit >= 0xD800 && unit <= 0xDBFF) {
          highSurrogate = unit;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF && highSurrogate != 0) {
          // Joins a pair: 0xD834 and 0xDD1E give 0x10000 + (0x34 << 10) + 0x11E = 0x1D11E.
          emit(0x10000 + ((highSurrogate - 0xD800) << 10) + (unit - 0xDC00));
          highSurrogate = 0;
        } else {
          emit(unit);
        }
        // The fallback count is also set after a high surrogate, so the placeholders after both
        // halves of a pair are swallowed.
        fallbackToSkip = stack.back().unicodeSkip;
      }
    }
  }
  return paragraphs;
}

// A '\n' follows every paragraph, so paragraphs "a" and "b" give "a\nb\n".
std::string RtfPlainText(std::string_view rtf) {
  std::string text;
  for (const RtfParagraph& paragraph : DecodeRtf(rtf)) {
    text += paragraph.text;
    text += '\n';
  }
  return text;
}

}  // namespace holvinde::testing
