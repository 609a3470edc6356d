/*
 * Tests how fingering codes are resolved through references and how trill fingers are drawn.
 * ResolveTest plants codes in a FingeringTable at fixed slots. ResolveFingeringCode is given a
 * code and the base slot of the note it is shown under, and returns the code to draw together with
 * a trill direction; in every failed lookup here it returns kUnavailableFingering with direction
 * Down. ApplyTrillDisplay then rewrites a code for the direction and for whether trills are shown,
 * and DirectionMarker picks ^, v or nothing from the drawn code.
 */
#include <gtest/gtest.h>

#include "core/data/FingeringCode.h"

namespace holvinde {
namespace {

constexpr const char* kLowTrill = "hc-c-c-c-c-c1c-o-o-o-o-00";  // hole 5 trilled, hole 6 half
constexpr const char* kStandard = "dc-c-c-c-c-c-c-c-c-c-o-00";

class ResolveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These slots sit under notes 300 and 400, so slot 310 is reached by a trill reference two
    // notes down from 500 or one note down from 400.
    table.SetCode(310, kLowTrill);
    table.SetCode(400, kStandard);
    table.SetCode(420, "hc-c-c-c-c-c2o-o-o-o-o-00;bmp=target.bmp");
    table.SetCode(430, "dmNo Alternates");
    table.SetCode(440, "dr110");   // trill reference as a target
    table.SetCode(450, "d+0100");  // reference to a reference
    table.SetCode(460, "dlA label;bmp=x.bmp");
    table.SetCode(470, "do-c-o-c-c-c1c-c-o-o-o-10");  // trill-mode 1
    table.SetCode(480, "dbpicture.bmp,Fallback");
    table.SetCode(3650, kStandard);  // reachable only by note code "ng"
  }
  FingeringTable table;
};

// One resolution: the input code, the base slot of the note it is shown under, and the expected
// code and direction.
struct ResolveCase {
  const char* name;
  const char* code;
  int noteBase;
  std::string expected;  // resolved code
  TrillDirection direction;
};

TEST_F(ResolveTest, FollowsReferencesOneLevel) {
  const std::string unavailable(kUnavailableFingering);
  // A relative code d+ or d- moves whole notes from noteBase, and its last two digits give the
  // position, so d+0130 from 300 reaches 430. A trill reference reached this way is resolved from
  // the shown note: d-0140 from 500 reaches dr110 at 440, then 500 − 200 + 10 = 310.
  const ResolveCase cases[] = {
      {"trill ref whole tone", "dr110", 500, kLowTrill, TrillDirection::Up},
      {"trill ref below zero", "dr110", 100, unavailable, TrillDirection::Down},
      {"semitone digit 2", "dr210", 400, kLowTrill, TrillDirection::Up},
      {"semitone digit 0", "dr010", 400, kLowTrill, TrillDirection::Up},
      {"semitone digit 9", "dr910", 400, kLowTrill, TrillDirection::Up},
      {"trill ref drops target suffix", "dr220", 500, "hc-c-c-c-c-c2o-o-o-o-o-00",
       TrillDirection::Up},
      {"trill ref to message", "dr130", 500, unavailable, TrillDirection::Down},
      {"trill ref to trill ref", "dr140", 600, unavailable, TrillDirection::Down},
      {"trill ref to empty slot", "dr190", 500, unavailable, TrillDirection::Down},
      {"trill ref from readme", "dr110", 4000, unavailable, TrillDirection::Down},
      {"trill ref negative position", "dr1-5", 500, unavailable, TrillDirection::Down},
      {"relative up to message", "d+0130", 300, "dmNo Alternates", TrillDirection::Down},
      {"relative down", "d-0100", 500, kStandard, TrillDirection::Down},
      {"relative to trill ref counts from shown note", "d-0140", 500, kLowTrill,
       TrillDirection::Up},
      {"relative to reference", "d+0150", 300, unavailable, TrillDirection::Down},
      {"relative below zero", "d-0500", 400, unavailable, TrillDirection::Down},
      {"relative above top note", "d+0100", 3500, unavailable, TrillDirection::Down},
      {"relative negative position", "d+01-1", 300, unavailable, TrillDirection::Down},
      {"relative to empty", "d+0199", 300, unavailable, TrillDirection::Down},
      {"relative label keeps text, drops suffix", "d+0160", 300, "dlA label", TrillDirection::Down},
      {"relative picture file", "d+0180", 300, "dbpicture.bmp,Fallback", TrillDirection::Down},
      {"note reference", "d=an100", 2000, kStandard, TrillDirection::Down},
      {"note reference octave 3 via ng", "d=ng350", 0, kStandard, TrillDirection::Down},
      {"note reference unknown note", "d=xx100", 0, unavailable, TrillDirection::Down},
      {"note reference negative position", "d=an1-1", 0, unavailable, TrillDirection::Down},
      {"mode 1 inverts a direct fingering", "do-c-o-c-c-c1c-c-o-o-o-10", 1300,
       "do-c-o-c-c-c1c-c-o-o-o-10", TrillDirection::Up},
      {"mode 1 through relative reference", "d+0170", 300, "do-c-o-c-c-c1c-c-o-o-o-10",
       TrillDirection::Up},
      {"message unchanged", "dmHello %%+00", 0, "dmHello %%+00", TrillDirection::Down},
      {"message cut at picture suffix", "dmSee;bmp=a.bmp", 0, "dmSee", TrillDirection::Down},
      {"picture file keeps ;bmp=", "dbx.bmp;bmp=y", 0, "dbx.bmp;bmp=y", TrillDirection::Down},
  };
  // Note references d= name their note themselves, so noteBase plays no part: d=an100 from 2000
  // still reaches 400, and note code ng in octave 3 reaches 3650. A ;bmp= suffix is dropped from
  // messages but kept in db picture-file codes.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // In these cases Up comes only from trill references and trill-mode-1 fingerings, and every
    // other result is Down.
    const ResolvedFingering r = ResolveFingeringCode(table, c.code, c.noteBase);
    EXPECT_EQ(r.code, c.expected);
    EXPECT_EQ(r.direction, c.direction);
  }
}

TEST_F(ResolveTest, PictureSuffixComesFromTheSlotsOwnCode) {
  // A ;bmp= suffix written on the referring code is reported separately, while the resolved code
  // is the target's.
  ResolvedFingering r = ResolveFingeringCode(table, "dr110;bmp=own.bmp", 500);
  EXPECT_TRUE(r.hasPictureSuffix);
  EXPECT_EQ(r.pictureSuffix, "own.bmp");
  EXPECT_EQ(r.code, kLowTrill);
  r = ResolveFingeringCode(table, "d+0120", 300);  // target's own suffix is dropped
  EXPECT_FALSE(r.hasPictureSuffix);
  EXPECT_EQ(r.code, "hc-c-c-c-c-c2o-o-o-o-o-00");
}

TEST(ReadDecimal, ReadsLikeAtoi) {
  // Leading blanks and a sign are accepted, reading stops at the first non-digit, and text with no
  // leading digits reads 0.
  const std::pair<const char*, int> cases[] = {{"10", 10}, {" 7", 7}, {"0x", 0}, {"5a", 5},
                                               {"-1", -1}, {"+3", 3}, {"", 0},   {"ab", 0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(ReadDecimal(text), value) << text;
}

// The input code and direction, whether trill fingers are displayed, and the expected drawn code
// and marker.
struct TrillDisplayCase {
  const char* name;
  const char* code;
  TrillDirection direction;
  bool displayTrill;
  const char* drawn;
  const char* marker;
};

TEST(TrillDisplay, HidesOrShowsTrillFingers) {
  // A state letter followed by 1 marks a trill finger. With trills hidden the mark becomes -, Up
  // turns a marked c or p into o, and Down keeps the letter, while o1 and s1 keep their marks.
  // With trills shown the code is drawn as it is, with ^ for Up and v for Down, but no marker for
  // the bell mark, for trill mode 2, or for the marks the case names say do not count.
  const TrillDisplayCase cases[] = {
      {"shown down", kLowTrill, TrillDirection::Down, true, kLowTrill, "v"},
      {"shown up", kLowTrill, TrillDirection::Up, true, kLowTrill, "^"},
      {"hidden down keeps hole closed", kLowTrill, TrillDirection::Down, false,
       "hc-c-c-c-c-c-c-o-o-o-o-00", ""},
      {"hidden up opens hole", kLowTrill, TrillDirection::Up, false, "hc-c-c-c-c-o-c-o-o-o-o-00",
       ""},
      {"bell mark down", "dc-c-c-c-c-c-c-c-c-c-c1ss", TrillDirection::Down, false,
       "dc-c-c-c-c-c-c-c-c-c-c-ss", ""},
      {"bell mark up", "dc-c-c-c-c-c-c-c-c-c-c1ss", TrillDirection::Up, false,
       "dc-c-c-c-c-c-c-c-c-c-o-ss", ""},
      {"bell mark never draws a marker", "dc-c-c-c-c-c-c-c-c-c-c100", TrillDirection::Down, true,
       "dc-c-c-c-c-c-c-c-c-c-c100", ""},
      {"pinched thumb down", "dp1c-c-c-c-c-c-c-c-c-o-00", TrillDirection::Down, false,
       "dp-c-c-c-c-c-c-c-c-c-o-00", ""},
      {"pinched thumb up", "dp1c-c-c-c-c-c-c-c-c-o-00", TrillDirection::Up, false,
       "do-c-c-c-c-c-c-c-c-c-o-00", ""},
      {"open and single states keep marks", "do1c-c-c-c-c-s1c-c-c-o-00", TrillDirection::Up, false,
       "do1c-c-c-c-c-s1c-c-c-o-00", ""},
      {"mode 2 has no marker", "dc-c-c-c-c-c1c-o-o-o-o-20", TrillDirection::Down, true,
       "dc-c-c-c-c-c1c-o-o-o-o-20", ""},
      {"half-hole trill on small field", "dc-c-c-c-c-c-c-c1o-o-o-00", TrillDirection::Up, true,
       "dc-c-c-c-c-c-c-c1o-o-o-00", "^"},
      {"mark on small field of c,o pair does not count", "dc-c-c-c-c-c-c-o1o-o-o-00",
       TrillDirection::Down, true, "dc-c-c-c-c-c-c-o1o-o-o-00", ""},
      {"mark on open hole does not count", "dc-o1c-c-c-c-c-c-c-c-o-00", TrillDirection::Down, true,
       "dc-o1c-c-c-c-c-c-c-c-o-00", ""},
      {"marked single hole counts", "dc-c-c-c-c-c-s-c1c-c-o-00", TrillDirection::Down, true,
       "dc-c-c-c-c-c-s-c1c-c-o-00", "v"},
      {"short code", "dc-c1", TrillDirection::Up, false, "dc-o-", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Codes shorter than 25 characters are rewritten too: dc-c1, hidden and Up, becomes dc-o-.
    const std::string drawn = ApplyTrillDisplay(c.code, c.direction, c.displayTrill);
    EXPECT_EQ(drawn, c.drawn);
    // The marker is computed from the drawn code, and every hidden case here gets none.
    EXPECT_EQ(DirectionMarker(drawn, c.direction), c.marker);
  }
}

TEST(TrillDisplay, ModeOneFingeringShownDirectly) {
  // Shown directly it sounds with the trill finger up: hidden trills open hole 5.
  FingeringTable table;
  // An empty table suffices because a direct fingering needs no lookup; the 1 at index 23 makes it
  // resolve with direction Up.
  const ResolvedFingering r = ResolveFingeringCode(table, "do-c-o-c-c-c1c-c-o-o-o-10", 1300);
  ASSERT_EQ(r.direction, TrillDirection::Up);
  // Hidden and Up, the marked hole opens: c1 at index 11 becomes o-.
  EXPECT_EQ(ApplyTrillDisplay(r.code, r.direction, false), "do-c-o-c-c-o-c-c-o-o-o-10");
  EXPECT_EQ(DirectionMarker(ApplyTrillDisplay(r.code, r.direction, true), r.direction), "^");
}

}  // namespace
}  // namespace holvinde
