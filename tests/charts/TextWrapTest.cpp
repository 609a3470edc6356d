#include <gtest/gtest.h>

#include "FixedMeasure.h"
#include "core/charts/TextWrap.h"

namespace holvinde {
namespace {

// At size 10 a character is 6 points wide: a width of 60 holds 10.
std::vector<std::string> Wrap(std::string_view text) {
  return WrapText(text, 60, 10, false, testing::FixedMeasure{});
}

TEST(TextWrap, BreaksAtBlanksAndLineEnds) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"short", {"short"}},
      {"exactly 10", {"exactly 10"}},
      {"two words that wrap", {"two words", "that wrap"}},
      {"a\r\nb\nc", {"a", "b", "c"}},
      {"abcdefghijklmnop", {"abcdefghij", "klmnop"}},  // a word longer than the line
      {"x abcdefghijklmnop", {"x", "abcdefghij", "klmnop"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Wrap(c.text), c.lines) << c.text;
}

TEST(TextWrap, NeverCutsAUtf8Character) {
  // Twelve "ä" (two bytes each): ten on the first line, two on the next.
  std::string text;
  for (int i = 0; i < 12; ++i) text += "\xc3\xa4";
  const std::vector<std::string> lines = Wrap(text);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), 20u);
  EXPECT_EQ(lines[1], "\xc3\xa4\xc3\xa4");
}

}  // namespace
}  // namespace holvinde
