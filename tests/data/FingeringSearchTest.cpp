/*
 * Checks the fingering search. ReadFingeringNotation parses typed notation into a pattern or an
 * error, FindFingering matches that pattern against search sets built by BuildSearchSet, and
 * DescribeMatch and MatchInfoText turn each match into text. The fixture builds the set for the
 * built-in chart once per suite and shares it through a static pointer, so each of its tests only
 * parses, searches and compares. Other tests check the parser's round trip and its errors, how
 * partial covers collapse, and how trill notes beyond the chart are named.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/data/BuiltInFingerings.h"
#include "core/data/FindResultText.h"
#include "core/data/FingeringNotation.h"
#include "core/data/FingeringSearch.h"
#include "core/data/NotationParser.h"

namespace holvinde {
namespace {

// Holds one search set built from the built-in chart for every test in the suite; tests reach it
// only through Find and Rows.
class BuiltInSearch : public ::testing::Test {
 protected:
  // Runs once before the suite's first test; the table is local because only the search set is
  // kept.
  static void SetUpTestSuite() {
    FingeringTable table;
    FillBuiltIn(table);
    // Allocated on the heap and held through a static pointer so it outlives this function and is
    // freed in TearDownTestSuite.
    sets_ = new std::vector<FingeringSearchSet>{BuildSearchSet("Built-in", table, NoteNaming{})};
  }
  static void TearDownTestSuite() {
    delete sets_;
    sets_ = nullptr;
  }

  static std::vector<FingeringMatch> Find(const std::string& notation) {
    const NotationReading reading = ReadFingeringNotation(notation);
    // A non-fatal check: an unreadable notation is reported, but the search still runs on whatever
    // pattern the reading holds.
    EXPECT_TRUE(reading.ok) << notation << ": " << reading.error;
    return FindFingering(*sets_, reading.pattern);
  }

  static std::vector<std::string> Rows(const std::vector<FingeringMatch>& matches) {
    std::vector<std::string> rows;
    // Every row is described against set 0, the only set, with the last argument false.
    for (const auto& m : matches) rows.push_back(DescribeMatch((*sets_)[0], m, false));
    return rows;
  }

  static std::vector<FingeringSearchSet>* sets_;
};

std::vector<FingeringSearchSet>* BuiltInSearch::sets_ = nullptr;

bool Contains(const std::vector<std::string>& rows, const std::string& row) {
  return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// Each text is parsed and written back with PatternNotation. The rows show that spacing is
// normalized, a lower-case x becomes X, and a trailing ^ or v trill marker is accepted but not
// written back.
TEST(NotationParser, ReadsWhatTheReportsWrite) {
  const std::pair<const char*, const char*> cases[] = {
      {"0 123 4567", "0 123 4567"},     {"0 123 4567 X", "0 123 4567 X"},
      {"01234567x", "0 123 4567 X"},    {"  - -2- ----  ", "- -2- ----"},
      {"0 123 45/-", "0 123 45/-"},     {"0 123 45*/-", "0 123 45*/-"},
      {"0* 123 4567", "0* 123 4567"},   {"/ 123 4567", "/ 123 4567"},
      {"0 123 45/*7", "0 123 45/*7"},   {"0 123 45*--  ^", "0 123 45*--"},
      {"- -23* ---- v", "- -23* ----"},
  };
  for (const auto& [text, notation] : cases) {
    const NotationReading reading = ReadFingeringNotation(text);
    ASSERT_TRUE(reading.ok) << text << ": " << reading.error;
    EXPECT_EQ(PatternNotation(reading.pattern), notation) << text;
  }
}

// Only a part of the error text is looked for, so the words around it may change freely.
TEST(NotationParser, SaysWhyATextCannotBeRead) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "no fingering given"},
      {"   ", "no fingering given"},
      {"0 123", "ends before hole 4"},
      {"0 124 4567", "hole 3: '4' is not a state of this hole"},
      {"o 123 4567", "the thumb: 'o' is not a state"},
      {"0 123 4567 Y", "unexpected 'Y' after hole 7"},
      {"0 123 4567 X X", "unexpected 'X' after hole 7"},
      {"- -*2- ----", "hole 1: a trill mark '*' needs a covered hole"},
      {"/* 123 4567", "the thumb: a trill mark"},
      {"0 ngngng 4567", "hole 1 is written 'ng'"},
      {"0 123 4567\x01", "unexpected a character that is not plain text"},
  };
  for (const auto& [text, why] : cases) {
    const NotationReading reading = ReadFingeringNotation(text);
    EXPECT_FALSE(reading.ok) << text;
    EXPECT_NE(reading.error.find(why), std::string::npos) << text << " -> " << reading.error;
  }
}

// Partial-cover digits 1 and 9 must give the same pattern as 5.
TEST(FingeringPattern, EveryPartialCoverReadsAsOne) {
  const auto five = PatternOfCode("dc-c-5-c-c-c-c-c-c-c-o-00");
  for (const char* code : {"dc-c-1-c-c-c-c-c-c-c-o-00", "dc-c-9-c-c-c-c-c-c-c-o-00"}) {
    const auto other = PatternOfCode(code);
    ASSERT_TRUE(five && other);
    EXPECT_EQ(*other, *five) << code;
  }
  // A half-covered double hole and a partly covered single hole write alike.
  EXPECT_EQ(PatternOfCode("dc-c-c-c-c-c-c-o-o-o-o-00"), PatternOfCode("dc-c-c-c-c-c-s-5-o-o-o-00"));
  // Both the unavailable fingering and an invalid double-hole pair must give no pattern.
  EXPECT_FALSE(PatternOfCode(kUnavailableFingering));
  EXPECT_FALSE(PatternOfCode("dc-c-c-c-c-c-o-c-c-c-o-00"));  // o,c is no double-hole state
}

// Every shown fingering of the built-in chart, searched by the notation the
// browser shows for it (trill fingers shown and hidden), lists its own slot.
TEST_F(BuiltInSearch, EveryShownFingeringFindsItself) {
  // A separate table is filled here so its slots can be walked and resolved; the fixture keeps
  // only the search set.
  FingeringTable table;
  FillBuiltIn(table);
  int checked = 0;
  for (int octave = 0; octave < 3; ++octave) {
    for (int note = 0; note < 12; ++note) {
      // Each note owns 100 slots starting at its base, for 3 octaves of 12 notes.
      const int base = NoteBase(octave, note);
      for (int slot = base; slot < base + 100; ++slot) {
        const std::string code(table.Code(slot));
        // Only codes starting with d or s are searched; empty slots and other code forms are
        // skipped.
        if (code.empty() || (code[0] != 'd' && code[0] != 's')) continue;
        // References are resolved against the note's base, and only results whose form is a
        // fingering are searched.
        const ResolvedFingering resolved = ResolveFingeringCode(table, code, base);
        if (FormOf(resolved.code) != CodeForm::Fingering) continue;
        // The slot must be found both when the trill finger is shown and when it is hidden.
        for (bool displayTrill : {true, false}) {
          const std::string drawn =
              ApplyTrillDisplay(resolved.code, resolved.direction, displayTrill);
          const auto matches = Find(FingeringTextNotation(drawn));
          const bool found = std::any_of(matches.begin(), matches.end(), [&](const auto& m) {
            // A match counts only if it names this slot and the note the slot belongs to, octave *
            // 12 + note.
            return m.fingering->slot == slot && m.soundingNote == octave * 12 + note;
          });
          EXPECT_TRUE(found) << "slot " << slot << " " << code << " shown as "
                             << FingeringTextNotation(drawn);
          ++checked;
        }
      }
    }
  }
  // Guards against the loops skipping nearly every slot and passing with nothing checked.
  EXPECT_GT(checked, 100);
}

TEST_F(BuiltInSearch, LowestNoteIsFOfTheFirstOctave) {
  const auto matches = Find("0 123 4567");
  ASSERT_FALSE(matches.empty());
  // The fully closed fingering must come first and read as F in octave 1.
  EXPECT_EQ(Rows(matches)[0], "F, octave 1, standard");
  EXPECT_EQ(matches[0].kind, MatchKind::Plain);
}

// "dr110" at A#/Bb shows the hidden G#/Ab trill fingering with hole 5 trilled.
TEST_F(BuiltInSearch, TrillReferenceMatchesWithFingersUpAndDown) {
  // Without a trill mark, hole 5 lifted gives the fingers-up note and hole 5 down gives the
  // fingers-down note; written with *, one row names both.
  const auto rowsUp = Rows(Find("0 123 4-/-"));
  EXPECT_TRUE(Contains(rowsUp, "A#/Bb, octave 1, alternate 1 - trill fingers up: A#/Bb, octave 1"));
  const auto rowsDown = Rows(Find("0 123 45/-"));
  EXPECT_TRUE(
      Contains(rowsDown, "A#/Bb, octave 1, alternate 1 - trill fingers down: G#/Ab, octave 1"));
  const auto rowsWritten = Rows(Find("0 123 45*/-"));
  EXPECT_TRUE(Contains(rowsWritten,
                       "A#/Bb, octave 1, alternate 1 - trill: fingers down G#/Ab, octave 1, "
                       "fingers up A#/Bb, octave 1"));
}

// Slot 630 (B, alternate 3, "0 123* -56/") is the C#/Db to B trill with hole 3.
TEST_F(BuiltInSearch, DirectTrillFingeringGivesTheUpperNoteWithFingersUp) {
  // With hole 3 lifted the row gives the upper note C#/Db, and with it down it gives B itself.
  EXPECT_TRUE(Contains(Rows(Find("0 12- -56/")),
                       "B, octave 1, alternate 3 - trill fingers up: C#/Db, octave 1"));
  EXPECT_TRUE(Contains(Rows(Find("0 123 -56/")),
                       "B, octave 1, alternate 3 - trill fingers down: B, octave 1"));
}

TEST_F(BuiltInSearch, PlainMatchesComeBeforeTrills) {
  const auto matches = Find("0 123 45/-");
  ASSERT_FALSE(matches.empty());
  // Once any non-plain match has appeared, no plain match may follow it.
  bool seenTrill = false;
  for (const auto& m : matches) {
    if (m.kind != MatchKind::Plain) seenTrill = true;
    EXPECT_FALSE(seenTrill && m.kind == MatchKind::Plain);
  }
}

TEST_F(BuiltInSearch, InfoTextIsExpanded) {
  for (const auto& m : Find("0 123 45/-")) {
    // The match for slot 510 is looked for; reaching the end without it fails the test.
    if (m.fingering->slot != 510) continue;
    EXPECT_EQ(MatchInfoText((*sets_)[0], m), "The standard A#/Bb to G#/Ab trill");
    return;
  }
  FAIL() << "slot 510 not found";
}

struct OtherNoteCase {
  int octave;
  int note;
  int offset;  // semitones from the shown note to the other direction's note
  const char* other;
};

// A trill whose other note lies beyond the chart's 36 notes (above its top
// notes or below its lowest) names that note as outside the chart, in every
// kind of row; one step inside still names the note.
TEST(FingeringSearch, TrillNoteBeyondTheChartIsNamedOutsideIt) {
  // The chart's notes are 0 to 35. For example, 2 * 12 + 11 = 35 plus 1 is 36, outside the chart;
  // 2 * 12 + 10 = 34 plus 1 is 35, E in octave 3; and 0 - 1 is below the chart.
  const OtherNoteCase cases[] = {
      {2, 11, 1, "a note outside the chart"},
      {2, 11, 2, "a note outside the chart"},
      {2, 10, 2, "a note outside the chart"},
      {2, 10, 1, "E, octave 3"},
      {2, 9, 2, "E, octave 3"},
      {0, 0, -1, "a note outside the chart"},
      {0, 1, -1, "F, octave 1"},
  };
  const NotationReading up = ReadFingeringNotation("0 123 4---");
  const NotationReading down = ReadFingeringNotation("0 123 45--");
  const NotationReading written = ReadFingeringNotation("0 123 45*--");
  ASSERT_TRUE(up.ok && down.ok && written.ok);
  for (const OtherNoteCase& c : cases) {
    // A hand-built fingering: its states with the trill finger down, its states with it up, and
    // the mask of trilled holes from the written pattern.
    IndexedFingering f;
    f.octave = c.octave;
    f.note = c.note;
    f.alternate = 1;
    f.states = down.pattern.States();
    f.statesTrillsUp = up.pattern.States();
    f.trillMask = written.pattern.TrillMask();
    f.otherNoteOffset = c.offset;
    for (TrillDirection direction : {TrillDirection::Down, TrillDirection::Up}) {
      f.direction = direction;
      // Each direction gets a fresh set holding only this fingering and an empty table.
      std::vector<FingeringSearchSet> sets{{"Set", FingeringTable{}, NoteNaming{}, {f}}};
      const std::string shown = SoundingNoteName(NoteNaming{}, c.octave * kNotesPerOctave + c.note);
      // The fingers in the other position than the shown note's give the
      // other note.
      const FingeringPattern& other = direction == TrillDirection::Down ? up.pattern : down.pattern;
      const auto matches = FindFingering(sets, other);
      ASSERT_EQ(matches.size(), 1u);
      const std::string way = direction == TrillDirection::Down ? "up" : "down";
      EXPECT_EQ(DescribeMatch(sets[0], matches[0], false),
                shown + ", alternate 1 - trill fingers " + way + ": " + c.other)
          << c.octave << " " << c.note << " " << c.offset;
      // The written pattern matches the same fingering and names both notes, with the shown note
      // on its own direction's side.
      const auto asWritten = FindFingering(sets, written.pattern);
      ASSERT_EQ(asWritten.size(), 1u);
      const std::string downNote = direction == TrillDirection::Down ? shown : c.other;
      const std::string upNote = direction == TrillDirection::Down ? c.other : shown;
      EXPECT_EQ(
          DescribeMatch(sets[0], asWritten[0], false),
          shown + ", alternate 1 - trill: fingers down " + downNote + ", fingers up " + upNote)
          << c.octave << " " << c.note << " " << c.offset;
    }
  }
}

}  // namespace
}  // namespace holvinde
