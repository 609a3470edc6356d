/*
 * Checks that FingeringTextNotation writes a fingering code as the thumb, the group of holes 1 to
 * 3, the group of holes 4 to 7 and a bell mark. The rows cover trill marks, partial covers, single
 * holes and codes that cannot be read.
 */
#include <gtest/gtest.h>

#include "core/data/FingeringCode.h"
#include "core/data/FingeringNotation.h"

namespace holvinde {
namespace {

TEST(FingeringNotation, WritesEveryFieldKind) {
  const std::pair<const char*, const char*> cases[] = {
      {"dc-c-c-c-c-c-c-c-c-c-o-00", "0 123 4567  "},
      {"dc-c-c-c-c-c-c-c-c-c-c-00", "0 123 4567 X"},
      {"hc-c-c-c-c-c1c-o-o-o-o-00", "0 123 45*/-  "},
      {"do-o-c-o-o-o-o-o-o-o-o-00", "- -2- ----  "},
      {"dc-c-o-c-c-c-c-c-c-o-o-00", "0 1-3 456/  "},
      {"dc-c-5-c-c-c-c-c-c-c-o-00", "0 1/3 4567  "},
      {"do-o-c-c1o-o-o-o-o-o-o-00", "- -23* ----  "},
      {"dc1c-c-c-c-c-c-c-c-c-o-00", "0* 123 4567  "},
      {"dp-c-c-c-c-c-c-c-c-c-o-00", "/ 123 4567  "},
      {"dc-c-c-c-c-c-c-c1c-c-o-00", "0 123 456*7  "},  // small-hole trill marks the pair
      {"dc-c-c-c-c-c-c1o1c-c-o-00", "0 123 45/*7  "},
      {"dc-c-c-c-c-c-s-c1s-o-o-00", "0 123 456*-  "},  // single holes
      {"dc-c-c-c-c-c-s-x-s-5-o-00", "0 123 45/  "},    // invalid single hole prints nothing
      {"dc-c-c-c-c-c-o-c-c-c-o-00", "0 123 45ng7  "},  // o,c is not a double-hole state
      {"dx-x-x-x-x-x-x-x-x-x-x-00", "ng ngngng ngngngng ng"},
      {"dc", "0 ngngng ngngngng ng"},
  };
  // Unreadable or missing fields write "ng" for each hole instead of failing the call. The
  // trailing spaces differ from row to row and are compared exactly.
  for (const auto& [code, text] : cases) EXPECT_EQ(FingeringTextNotation(code), text) << code;
}

}  // namespace
}  // namespace holvinde
