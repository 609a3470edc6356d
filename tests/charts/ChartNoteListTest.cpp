/*
 * Checks that ParseChartNotes reads note names separated by spaces, commas or semicolons into
 * pairs of semitones above the chart's lowest note and the chart octave index, for each recorder
 * type. It also checks that bad or out-of-range names are refused with a message.
 */
#include <gtest/gtest.h>

#include "core/charts/ChartNoteList.h"
#include "core/data/NoteNames.h"

namespace holvinde {
namespace {

// On alto, F4 is {0,0} and e5 is {11,0}. The "/n" form counts octaves from 1, so F/2 is {0,1} and
// A#/3 is {5,2}. H4 reads as 6 semitones above F. Empty text gives no notes and no error.
TEST(ChartNoteList, WrittenPitchesAndNoteOctavePairs) {
  struct Case {
    int recorderType;
    const char* text;
    std::vector<ChartNoteChoice> notes;
  };
  const Case cases[] = {
      {kAlto, "F4 G4 A4 Bb4 C5", {{0, 0}, {2, 0}, {4, 0}, {5, 0}, {7, 0}}},
      {kAlto, "e5, f5;F#5  e7", {{11, 0}, {0, 1}, {1, 1}, {11, 2}}},
      {kAlto, "H4 Bb/1 A#/3 F/2", {{6, 0}, {5, 0}, {5, 2}, {0, 1}}},
      {kSoprano, "C4 C5 B6 D/1", {{0, 0}, {0, 1}, {11, 2}, {2, 0}}},
      {kBass, "F2 C3 F3 E5 Gb/2", {{0, 0}, {7, 0}, {0, 1}, {11, 2}, {1, 1}}},
      {kAlto, "", {}},
  };
  for (const Case& c : cases) {
    const ChartNoteList list = ParseChartNotes(c.text, c.recorderType);
    EXPECT_EQ(list.error, "") << c.text;
    EXPECT_EQ(list.notes, c.notes) << c.text;
  }
}

// Only a fragment of each message is expected, so one case can check the note's name and another
// the chart's written range. "F/4" fails because only three octaves exist.
TEST(ChartNoteList, RefusesWhatIsNoNoteOfTheChart) {
  struct Case {
    int recorderType;
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {kAlto, "F4 X9", "bad note 'X9'"},
      {kAlto, "F", "bad note 'F'"},
      {kAlto, "F4x", "bad note 'F4x'"},
      {kAlto, "F/4", "bad note 'F/4'"},
      {kAlto, "E4", "note 'E4' is not on the alto recorder's chart (written F4 to E7)"},
      {kAlto, "F7", "note 'F7' is not on the alto"},
      {kSoprano, "B3", "note 'B3' is not on the soprano recorder's chart (written C4 to B6)"},
      {kBass, "F5", "(written F2 to E5)"},
  };
  for (const Case& c : cases) {
    const ChartNoteList list = ParseChartNotes(c.text, c.recorderType);
    // A substring search lets each case match any part of the message.
    EXPECT_NE(list.error.find(c.error), std::string::npos) << c.text << ": " << list.error;
  }
}

}  // namespace
}  // namespace holvinde
