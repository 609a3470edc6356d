#include "core/reports/RtfText.h"

#include <cstdint>

#include "core/data/Utf8.h"

namespace holvinde {

namespace {

// RTF's \u takes a signed 16-bit number.
void AppendUnicodeUnit(std::string& out, std::uint32_t unit) {
  // Units above 0x7FFF wrap to negative, e.g. 0xDC00 (56320) becomes 56320 - 65536 = -9216.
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
    // A zero length marks bytes that do not start a valid sequence; only this one byte is escaped.
    if (decoded.length == 0) {
      out += "\\'";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
      continue;
    }
    if (decoded.codePoint > 0xFFFF) {
      // E.g. U+1F600 gives offset 0xF600, so the pair 0xD83D and 0xDE00.
      const std::uint32_t offset = decoded.codePoint - 0x10000;
      AppendUnicodeUnit(out, 0xD800 + (offset >> 10));
      AppendUnicodeUnit(out, 0xDC00 + (offset & 0x3FF));
    } else {
      AppendUnicodeUnit(out, decoded.codePoint);
    }
    // With the loop's ++i, the index lands just past the sequence.
    i += decoded.length - 1;
  }
  return out;
}

}  // namespace holvinde
