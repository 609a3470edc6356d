/*
 * Escapes text for RTF one byte at a time. Escaped bytes only make the output longer, so reserving
 * the input size avoids most reallocation.
 */
#include "reports/RtfText.h"

namespace holvinde {

std::string EscapeRtf(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += c;
    } else if (byte > 127) {
      out += "\\'";
      // The high nibble comes first, then the low one: byte 0xE9 gives \'e9.
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace holvinde
