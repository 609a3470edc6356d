/*
 * Checks that DescribeFingering turns a fingering code and its trill marker into words, naming the
 * thumb, then holes 1 to 3 and 4 to 7, then the bell, and ending with the written notation after a
 * colon. It also checks that DescribePaneFingering reads a ShownFingering the same way and then
 * adds the windway shade and the printed info.
 */
#include <gtest/gtest.h>

#include "core/data/FingeringDescription.h"
#include "core/data/ShownFingering.h"

namespace holvinde {
namespace {

// One row holds the code, the trill marker passed beside it, and the exact sentence expected back.
struct DescriptionCase {
  const char* code;
  const char* marker;
  const char* words;
};

TEST(FingeringDescription, ReadsHolesByHandThenTheNotation) {
  const DescriptionCase cases[] = {
      {"dc-c-c-c-c-c-c-c-c-c-o-00", "",
       "thumb closed, holes 1 to 3 closed, 4 to 7 closed: 0 123 4567"},
      {"dc-c-c-c-c-c-c-o-o-o-o-00", "",
       "thumb closed, holes 1 to 3 closed, 4 and 5 closed, 6 half covered, 7 open: 0 123 45/-"},
      {"do-c-o-o-o-o-o-o-o-o-o-00", "",
       "thumb open, hole 1 closed, 2 and 3 open, 4 to 7 open: - 1-- ----"},
      {"dc-c-c-c-c-c1c-o-o-o-o-00", "v",
       "thumb closed, holes 1 to 3 closed, 4 closed, 5 closed as trill finger, 6 half covered, "
       "7 open, trill marker v, down: 0 123 45*/-"},
      {"dp-c-c-c-o-o-o-o-o-o-c-00", "^",
       "thumb partly covered, holes 1 to 3 closed, 4 to 7 open, bell closed, trill marker ^, up: "
       "/ 123 ---- X"},
      {"d", "",
       "thumb not given, holes 1 to 3 not given, 4 to 7 not given, bell not given: ng ngngng "
       "ngngngng ng"},
  };
  // Each failure is reported with its code so the failing row can be found. The bare "d" row shows
  // that a code with no fields reads every part as not given, in words and in notation.
  for (const auto& c : cases) EXPECT_EQ(DescribeFingering(c.code, c.marker), c.words) << c.code;
}

// A pane reads its fingering as above, then the windway mark and the info
// text as printed (a blank one is not read).
TEST(FingeringDescription, APaneAddsTheWindwayMarkAndTheInfoText) {
  // Each row pairs a shade flag and a printed info with the expected words; the last row shows
  // that an info of only spaces is not read.
  const struct {
    bool shade;
    ShownText info;
    const char* words;
  } cases[] = {
      {false, {}, "thumb closed, holes 1 to 3 closed, 4 to 7 closed: 0 123 4567"},
      {true, {}, "thumb closed, holes 1 to 3 closed, 4 to 7 closed: 0 123 4567; shade the windway"},
      {false,
       {true, "A little flat"},
       "thumb closed, holes 1 to 3 closed, 4 to 7 closed: 0 123 4567; info: A little flat"},
      {true,
       {true, "Trill G-A"},
       "thumb closed, holes 1 to 3 closed, 4 to 7 closed: 0 123 4567; shade the windway; info: "
       "Trill G-A"},
      {false, {true, "  "}, "thumb closed, holes 1 to 3 closed, 4 to 7 closed: 0 123 4567"},
  };
  for (const auto& c : cases) {
    ShownFingering shown;
    shown.drawn = "dc-c-c-c-c-c-c-c-c-c-o-00";
    shown.shade = c.shade;
    shown.printedInfo = c.info;
    // The info as the pane's button shows it, whole, is not what is read.
    shown.info = {true, "whole text;bmp=picture.bmp"};
    EXPECT_EQ(DescribePaneFingering(shown), c.words) << c.words;
  }
}

}  // namespace
}  // namespace holvinde
