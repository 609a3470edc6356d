#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace holvinde {

// One character of UTF-8 text: its code point and its length in bytes.
struct Utf8Char {
  std::uint32_t codePoint = 0;
  std::size_t length = 0;  // 0: the bytes are no valid UTF-8 character
};

// The valid UTF-8 sequence that starts at `at`, the one rule by which the
// core tells UTF-8 text from other bytes. Overlong forms, surrogates
// (U+D800 to U+DFFF), values above U+10FFFF and cut-off sequences are no
// character: length 0.
Utf8Char DecodeUtf8(std::string_view text, std::size_t at);

}  // namespace holvinde
