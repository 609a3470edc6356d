/*
 * Tests the browser window's key handling: which keys KeyDown reports as consumed, and how the
 * consumed ones change note, octave, page and ReadMe mode. Each test begins through StartAt, which
 * may first write an hvdauto.txt chart with a ReadMe entry, then starts the window, clicks the
 * note and octave buttons and paints, so the state is settled before any key. Looped cases call
 * TearDown then SetUp between runs, so each case starts on a fresh window. Effects are read from
 * the dialog state S() and from the window's controls.
 */
#include "BrowserWindowFixture.h"

namespace holvinde::testing {
namespace {

class KeysTest : public BrowserWindowTest {
 protected:
  // Starts on the built-in chart at the octave and note, with an External
  // ReadMe available when asked for.
  void StartAt(int octave, int note, bool withReadMe = false) {
    if (withReadMe) {
      // The chart opens with an rm0 entry holding the ReadMe text, then gives each of the twelve
      // note codes of octaves 1 to 3 the same single fingering, so every note has something to
      // show.
      std::string chart = "Nrm0\r\nF00dmRead me\r\n";
      for (int o = 1; o <= 3; ++o)
        for (const char* code :
             {"fn", "gf", "gn", "af", "an", "bf", "bn", "cn", "df", "dn", "ef", "en"})
          chart +=
              std::string("N") + code + std::to_string(o) + "\r\nF00dc-c-c-c-c-c-c-c-c-c-o-00\r\n";
      Write("hvdauto.txt", chart);
    }
    Start();
    // The state is written first and the buttons are clicked after, so the asserts below confirm
    // that the window's own handlers end on the same octave and note.
    dialog->MutableState().octave = octave;
    dialog->MutableState().note = note;
    W().Click(kNoteButtons[static_cast<size_t>(note)]);
    // Octave 0 maps to the Octave 1 button, 1 to Octave 2 and 2 to Octave 3.
    W().Click(octave == 0 ? kOctave1 : octave == 1 ? kOctave2 : kOctave3);
    W().Paint();
    ASSERT_EQ(S().octave, octave);
    ASSERT_EQ(S().note, note);
  }
};

struct KeyCase {
  const char* name;
  int key;
  bool shift;
  bool consumedOnANote;
  bool consumedInReadMe;
};

// Every key of the keyboard table, on a note and in ReadMe mode: the paging,
// X, F5 and R keys are always consumed; the semitone, digit and letter keys
// only while a note is on view; anything else goes on to the focused control.
TEST_F(KeysTest, KeysAreConsumedByTheTableInAndOutOfReadMeMode) {
  // Each row gives the key, whether Shift is held, and what KeyDown should return on a note and
  // then in ReadMe mode; "H" is false in both, so it goes on to the focused control.
  const KeyCase cases[] = {
      {"Page Up", keys::kPageUp, false, true, true},
      {"Page Down", keys::kPageDown, false, true, true},
      {"X", 'X', false, true, true},
      {"F5", keys::kF5, false, true, true},
      {"R", 'R', false, true, true},
      {"keypad minus", keys::kSubtract, false, true, false},
      {"keypad plus", keys::kAdd, false, true, false},
      {"1", '1', false, true, false},
      {"3", '3', false, true, false},
      {"keypad 2", keys::kNumpad0 + 2, false, true, false},
      {"A", 'A', false, true, false},
      {"P", 'P', false, true, false},
      {"Shift+G", 'G', true, true, false},
      {"H", 'H', false, false, false},
      {"4", '4', false, false, false},
      {"keypad 0", keys::kNumpad0, false, false, false},
      {"Z", 'Z', false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartAt(1, 5, true);
    EXPECT_EQ(W().KeyDown(c.key, c.shift), c.consumedOnANote);

    TearDown();
    SetUp();
    StartAt(1, 5, true);
    W().Click(kReadMeButton);
    W().Paint();
    ASSERT_TRUE(S().readMeMode);
    // Saved so that an unconsumed key can be shown to leave the note, the octave and ReadMe mode
    // as they were.
    const int noteBefore = S().note, octaveBefore = S().octave;
    EXPECT_EQ(W().KeyDown(c.key, c.shift), c.consumedInReadMe);
    if (!c.consumedInReadMe) {
      EXPECT_EQ(S().note, noteBefore);
      EXPECT_EQ(S().octave, octaveBefore);
      EXPECT_TRUE(S().readMeMode);
    }
    TearDown();
    SetUp();
  }
}

TEST_F(KeysTest, RWithoutAReadMeIsConsumedAndDoesNothing) {
  StartAt(0, 0);
  ASSERT_FALSE(W().IsVisible(kReadMeButton));
  EXPECT_TRUE(W().KeyDown('R'));
  EXPECT_FALSE(S().readMeMode);
  EXPECT_FALSE(W().IsInvalid());
  // R leaves ReadMe mode again.
  TearDown();
  SetUp();
  StartAt(0, 0, true);
  W().KeyDown('R');
  EXPECT_TRUE(S().readMeMode);
  W().KeyDown('R');
  EXPECT_FALSE(S().readMeMode);
  // Leaving ReadMe mode puts the focus back on the button of the current note, here note 0.
  EXPECT_EQ(W().Focus(), kNoteButtons[0]);
}

TEST_F(KeysTest, PagingKeysOnlyPageWhileTheirButtonIsEnabled) {
  StartAt(0, 0);  // the built-in F has one page
  ASSERT_FALSE(W().IsEnabled(kForward));
  // On a single page both paging keys are still consumed, but the page stays 1, the octave topic
  // stays, and no repaint is requested.
  EXPECT_TRUE(W().KeyDown(keys::kPageDown));
  EXPECT_TRUE(W().KeyDown(keys::kPageUp));
  EXPECT_EQ(S().pageNumber, 1);
  EXPECT_EQ(S().topic, MakeTopic("hidc_octave1", 110));
  EXPECT_FALSE(W().IsInvalid());
}

struct SemitoneCase {
  int octave, note, key;
  bool consumed;
  int newOctave, newNote;
};

TEST_F(KeysTest, KeypadSemitonesCrossOctavesAndStopAtTheRangeEnds) {
  // Each row holds the start octave and note, the key, the expected return, and the octave and
  // note after it; notes run 0 to 11 within octaves 0 to 2, so a step below note 0 lands on note
  // 11 of the octave beneath.
  const SemitoneCase cases[] = {
      {0, 0, keys::kSubtract, false, 0, 0},  // F of octave 1: nothing lower
      {2, 11, keys::kAdd, false, 2, 11},     // E of octave 3: nothing higher
      {0, 11, keys::kAdd, true, 1, 0},       // E of octave 1 to F of octave 2
      {1, 0, keys::kSubtract, true, 0, 11}, {2, 0, keys::kSubtract, true, 1, 11},
      {1, 5, keys::kAdd, true, 1, 6},       {1, 5, keys::kSubtract, true, 1, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.octave) + "/" + std::to_string(c.note) + " key " +
                 std::to_string(c.key));
    StartAt(c.octave, c.note);
    // A known topic set first shows whether the key changed it: a consumed step sets the note
    // topic, a refused one leaves "menu".
    SetTopic(dialog->MutableState(), "menu", 70);
    EXPECT_EQ(W().KeyDown(c.key), c.consumed);
    EXPECT_EQ(S().octave, c.newOctave);
    EXPECT_EQ(S().note, c.newNote);
    // noteBase counts 1200 per octave and 100 per note; for example octave 1, note 0 gives 1200.
    EXPECT_EQ(S().noteBase, c.newOctave * 1200 + c.newNote * 100);
    if (c.consumed) {
      EXPECT_EQ(S().topic, MakeTopic("hidc_notef", 120));
      EXPECT_TRUE(W().IsChecked(kNoteButtons[static_cast<size_t>(c.newNote)]));
      EXPECT_TRUE(W().IsChecked(c.newOctave == 0   ? kOctave1
                                : c.newOctave == 1 ? kOctave2
                                                   : kOctave3));
      EXPECT_EQ(W().Focus(), kNoteButtons[static_cast<size_t>(c.newNote)]);
    } else {
      EXPECT_EQ(S().topic, MakeTopic("menu", 70));
    }
    TearDown();
    SetUp();
  }
}

// The letter keys name the same pitch on every instrument; Shift is one
// semitone higher within the octave.
TEST_F(KeysTest, LettersSelectTheirNoteOnEveryInstrument) {
  struct Row {
    char letter;
    int onF, onC;
  };
  // onF is the note index on the F instruments (alto and bass), onC on the soprano; for example
  // 'A' is note 4 counted from F and note 9 counted from C.
  const Row rows[] = {{'A', 4, 9},  {'B', 6, 11}, {'C', 7, 0}, {'D', 9, 2},
                      {'E', 11, 4}, {'F', 0, 5},  {'G', 2, 7}};
  StartAt(1, 3);
  for (int type : {kAlto, kSoprano, kBass}) {
    W().Click(type == kAlto ? kTypeAlto : type == kSoprano ? kTypeSoprano : kTypeBass);
    for (const auto& row : rows) {
      for (bool shift : {false, true}) {
        SCOPED_TRACE(std::string(1, row.letter) + (shift ? " shifted" : "") + " on type " +
                     std::to_string(type));
        const int note = type == kSoprano ? row.onC : row.onF;
        // Shift wraps within the octave: E on the alto, note 11, becomes note 0 of the same
        // octave, never a note of the next one.
        const int expected = shift ? (note + 1) % 12 : note;
        EXPECT_TRUE(W().KeyDown(row.letter, shift));
        EXPECT_EQ(S().note, expected);
        EXPECT_EQ(S().octave, 1);
        EXPECT_EQ(S().noteBase, 1200 + expected * 100);
        EXPECT_EQ(W().Focus(), kNoteButtons[static_cast<size_t>(expected)]);
      }
    }
  }
}

TEST_F(KeysTest, DigitsSelectTheOctaveFromPageOne) {
  StartAt(0, 5);
  // The digits run from 3 down to 1; each selects octave digit minus 1 while the note stays 5.
  for (int digit = 3; digit >= 1; --digit) {
    EXPECT_TRUE(W().KeyDown('0' + digit));
    EXPECT_EQ(S().octave, digit - 1);
    EXPECT_EQ(S().note, 5);
    EXPECT_EQ(W().Focus(), digit == 1 ? kOctave1 : digit == 2 ? kOctave2 : kOctave3);
    // A true return shows the digit asked for a repaint, and that repaint's caption names the new
    // octave.
    EXPECT_TRUE(W().PaintIfInvalid());
    EXPECT_EQ(W().Text(kNoteCaption), "A#/Bb, octave " + std::to_string(digit));
  }
}

}  // namespace
}  // namespace holvinde::testing
