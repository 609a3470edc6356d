/*
 * Makes user text fit for one message line: the input is cut into printable pieces one character
 * at a time, control characters and bytes that do not decode become octal escapes, and when there
 * are more pieces than `limit` the middle is replaced by "...".
 */
#include "cli/EchoInput.h"

#include <vector>

#include "core/data/Utf8.h"

namespace holvinde::cli {

namespace {

// Writes a backslash and then three octal digits, high bits first: 0x1B gives 0, 3 and 3, so
// "\033".
void AppendOctal(std::string& out, unsigned char byte) {
  out += '\\';
  out += static_cast<char>('0' + (byte >> 6));
  out += static_cast<char>('0' + ((byte >> 3) & 7));
  out += static_cast<char>('0' + (byte & 7));
}

bool IsControl(std::uint32_t codePoint) {
  return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

}  // namespace

std::string EchoInput(std::string_view text, std::size_t limit) {
  // Each character of the input as it is shown; only as many as can be
  // shown are kept, from either end.
  std::vector<std::string> shown;
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Char decoded = DecodeUtf8(text, at);
    std::string piece;
    // A decode of length 0 is escaped as one byte, so the loop always moves forward.
    if (decoded.length == 0 || IsControl(decoded.codePoint)) {
      const std::size_t length = decoded.length == 0 ? 1 : decoded.length;
      for (std::size_t i = 0; i < length; ++i)
        AppendOctal(piece, static_cast<unsigned char>(text[at + i]));
      at += length;
    } else {
      piece = std::string(text.substr(at, decoded.length));
      at += decoded.length;
    }
    shown.push_back(std::move(piece));
  }
  std::string out;
  if (shown.size() <= limit) {
    for (const std::string& piece : shown) out += piece;
    return out;
  }
  constexpr std::string_view kCut = "...";
  // With limit 80, head is 38 and tail is 39, so 38 + 3 + 39 = 80 characters are kept; each escape
  // counts as one character here.
  const std::size_t head = (limit - kCut.size()) / 2;
  const std::size_t tail = limit - kCut.size() - head;
  for (std::size_t i = 0; i < head; ++i) out += shown[i];
  out += kCut;
  for (std::size_t i = shown.size() - tail; i < shown.size(); ++i) out += shown[i];
  return out;
}

}  // namespace holvinde::cli
