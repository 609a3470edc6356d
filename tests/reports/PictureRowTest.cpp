#include <gtest/gtest.h>

#include <string>

#include "core/data/FingeringCode.h"
#include "core/data/FingeringFields.h"
#include "core/reports/PictureRow.h"

namespace holvinde {
namespace {

using Row = std::array<int, 9>;

TEST(PictureRow, FragmentsByField) {
  struct Case {
    const char* code;
    Row row;
  };
  const Case cases[] = {
      {"dc-c-c-c-c-c-c-c-c-c-o-00", {1, 5, 5, 5, 10, 5, 15, 21, 26}},
      {"do-o-o-o-o-o-o-o-o-o-c-00", {0, 4, 4, 4, 9, 4, 14, 20, 27}},
      {"dc1c1c1c1c1c1c-c-c-c-o-00", {2, 6, 6, 6, 11, 6, 15, 21, 26}},
      {"dp-5-5-5-5-5-c-o-c-o-o-00", {3, 7, 7, 7, 12, 7, 17, 23, 26}},
      {"dp15151515151c1o-c1o-o-00", {3, 8, 8, 8, 13, 8, 18, 24, 26}},
      // Double holes: large marked (both trilled), only the small one marked.
      {"dc-c-c-c-c-c-c1c-c1c-o-00", {1, 5, 5, 5, 10, 5, 16, 22, 26}},
      {"dc-c-c-c-c-c-c-c1c-c1o-00", {1, 5, 5, 5, 10, 5, 19, 25, 26}},
      {"dc-c-c-c-c-c-c1c1c1c1o-00", {1, 5, 5, 5, 10, 5, 16, 22, 26}},
      // Single holes 6 and 7 ("s").
      {"dc-c-c-c-c-c-s-o-s-o-o-00", {1, 5, 5, 5, 10, 5, 4, 29, 26}},
      {"dc-c-c-c-c-c-s-c1s-c1o-00", {1, 5, 5, 5, 10, 5, 6, 31, 26}},
      {"dc-c-c-c-c-c-s-5-s-5-o-00", {1, 5, 5, 5, 10, 5, 7, 32, 26}},
      {"dc-c-c-c-c-c-s-51s-51o-00", {1, 5, 5, 5, 10, 5, 8, 33, 26}},
      {"dc-c-c-c-c-c-s-c-s-c-o-00", {1, 5, 5, 5, 10, 5, 5, 30, 26}},
      // Marks that do not count: open holes, "p", the bell.
      {"dp1o1o1o1o1o1o1o1o1o1c100", {3, 4, 4, 4, 9, 4, 14, 20, 27}},
      // States without a picture: thumb digit, hole "p", the pair o,c, bad single, bad bell.
      {"d5-p-c-c-c-c-o-c-s-x-x-00", {28, 28, 5, 5, 10, 5, 28, 28, 28}},
      {"dc-c-c-c-c-c-", {1, 5, 5, 5, 10, 5, 28, 28, 28}},
  };
  for (const Case& c : cases) EXPECT_EQ(PictureFragmentsOf(c.code), c.row) << c.code;

  Row unavailable;
  unavailable.fill(kNoPictureFragment);
  EXPECT_EQ(PictureFragmentsOf(kUnavailableFingering), unavailable);
  EXPECT_EQ(PictureFragmentsOf(""), unavailable);
}

// The trill pictures of a row are exactly the fields that the trill marker
// counts, so the remark after a row always agrees with it.
TEST(PictureRow, TrillPicturesAgreeWithTheCountedTrillFields) {
  const std::string states = "ocps5x";
  const std::string marks = "-1";
  int checked = 0;
  for (char thumb : states)
    for (char large : states)
      for (char small : states)
        for (char largeMark : marks)
          for (char smallMark : marks)
            for (char thumbMark : marks) {
              std::string code = "dc-c-c-c-o-c-c-c-c-c-o-00";
              code[1] = thumb;
              code[2] = thumbMark;
              code[13] = code[17] = large;
              code[14] = code[18] = largeMark;
              code[15] = code[19] = small;
              code[16] = code[20] = smallMark;
              code[9] = small;  // hole 4 takes every state too
              code[10] = thumbMark;
              int trillPictures = 0;
              for (int fragment : PictureFragmentsOf(code))
                trillPictures += IsTrillFragment(fragment) ? 1 : 0;
              ASSERT_EQ(trillPictures, CountTrillFields(ReadFingeringFields(code))) << code;
              ++checked;
            }
  EXPECT_EQ(checked, 6 * 6 * 6 * 8);
}

}  // namespace
}  // namespace holvinde
