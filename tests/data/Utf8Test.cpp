/*
 * Tests DecodeUtf8, which reads one UTF-8 character at a byte offset and returns its code point
 * and byte length. The table cases expect length 0 for overlong forms, surrogates, values above
 * U+10FFFF, cut or broken sequences, stray continuation bytes and empty input.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/data/Utf8.h"

namespace holvinde {
namespace {

struct Utf8Case {
  const char* name;
  std::string bytes;
  std::uint32_t codePoint;
  std::size_t length;  // 0: no character
};

// Prints each parameter by its case name in failure messages instead of dumping its bytes.
void PrintTo(const Utf8Case& c, std::ostream* os) {
  *os << c.name;
}

class Utf8Table : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Table, DecodesTheFirstCharacter) {
  const Utf8Case& c = GetParam();
  const Utf8Char decoded = DecodeUtf8(c.bytes, 0);
  EXPECT_EQ(decoded.length, c.length);
  // A rejected case leaves codePoint unchecked.
  if (c.length != 0) {
    EXPECT_EQ(decoded.codePoint, c.codePoint);
  }
}

// The final lambda turns each case name into the test name, so the names must stay unique and
// usable as test names.
INSTANTIATE_TEST_SUITE_P(Bytes, Utf8Table,
                         testing::Values(Utf8Case{"Ascii", "A", 0x41, 1},
                                         Utf8Case{"TwoBytes", "\xc3\xa4", 0xE4, 2},
                                         Utf8Case{"ThreeBytes", "\xe2\x82\xac", 0x20AC, 3},
                                         Utf8Case{"Emoji", "\xf0\x9f\x98\x80", 0x1F600, 4},
                                         Utf8Case{"LastCodePoint", "\xf4\x8f\xbf\xbf", 0x10FFFF, 4},
                                         Utf8Case{"JustAboveTheLast", "\xf4\x90\x80\x80", 0, 0},
                                         Utf8Case{"LeadF5", "\xf5\x80\x80\x80", 0, 0},
                                         Utf8Case{"Overlong", "\xc0\x80", 0, 0},
                                         Utf8Case{"OverlongThree", "\xe0\x80\x80", 0, 0},
                                         Utf8Case{"OverlongFour", "\xf0\x80\x80\x80", 0, 0},
                                         Utf8Case{"Surrogate", "\xed\xa0\x80", 0, 0},
                                         Utf8Case{"CutShort", "\xe2\x82", 0, 0},
                                         Utf8Case{"LoneContinuation", "\x80", 0, 0},
                                         Utf8Case{"BadContinuation", "\xc3\x41", 0, 0},
                                         Utf8Case{"Windows1252", "\xe9t", 0, 0},
                                         Utf8Case{"Empty", "", 0, 0}),
                         [](const auto& info) { return info.param.name; });

// Offsets count bytes: the emoji starts at 3, after the one-byte "a" and the two-byte character.
TEST(Utf8, DecodesAtAnyPosition) {
  const std::string text = "a\xc3\xa4\xf0\x9f\x98\x80";
  EXPECT_EQ(DecodeUtf8(text, 1).codePoint, 0xE4u);
  EXPECT_EQ(DecodeUtf8(text, 3).codePoint, 0x1F600u);
  EXPECT_EQ(DecodeUtf8(text, 2).length, 0u);  // inside a character
  // An offset at the end of the string gives length 0.
  EXPECT_EQ(DecodeUtf8(text, text.size()).length, 0u);
}

}  // namespace
}  // namespace holvinde
