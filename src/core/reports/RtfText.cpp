#include "core/reports/RtfText.h"

#include <cstdint>

namespace holvinde {

namespace {

// The code point of the valid UTF-8 sequence at `at` and its length in
// bytes, or length 0 when the bytes there are no such sequence (overlong
// forms, surrogates and values above U+10FFFF included).
struct Utf8Char {
  std::uint32_t codePoint = 0;
  std::size_t length = 0;
};

Utf8Char DecodeUtf8(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  std::uint32_t value = 0;
  std::uint32_t minimum = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1Fu, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0Fu, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07u, minimum = 0x10000;
  } else {
    return {};
  }
  if (at + length > text.size()) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0u) != 0x80u) return {};
    value = (value << 6) | (next & 0x3Fu);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
  return {value, length};
}

// RTF's \u takes a signed 16-bit number.
void AppendUnicodeUnit(std::string& out, std::uint32_t unit) {
  const int signedUnit = unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit);
  out += "\\u";
  out += std::to_string(signedUnit);
  out += '?';
}

}  // namespace

std::string EscapeRtf(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += c;
      continue;
    }
    if (byte <= 127) {
      out += c;
      continue;
    }
    const Utf8Char decoded = DecodeUtf8(text, i);
    if (decoded.length == 0) {
      out += "\\'";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
      continue;
    }
    if (decoded.codePoint > 0xFFFF) {
      const std::uint32_t offset = decoded.codePoint - 0x10000;
      AppendUnicodeUnit(out, 0xD800 + (offset >> 10));
      AppendUnicodeUnit(out, 0xDC00 + (offset & 0x3FF));
    } else {
      AppendUnicodeUnit(out, decoded.codePoint);
    }
    i += decoded.length - 1;
  }
  return out;
}

}  // namespace holvinde
