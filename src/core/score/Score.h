#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/score/ScorePitch.h"
#include "core/sound/InstrumentSize.h"

namespace holvinde {

// A note a part plays, as it sounds (its part's transposition applied), in
// the bar whose number the score gives it.
struct ScoreNote {
  ScorePitch pitch;
  std::string bar;
  bool grace = false;
};

// A trill: the note it starts on and its upper note (from the key
// signature, the bar's accidentals and any accidental mark), both as they
// sound.
struct ScoreTrill {
  ScorePitch lower;
  ScorePitch upper;
  std::string bar;
};

// One part of a score and what it plays.
struct ScorePart {
  std::string id;
  std::string name;   // the part name, or its instrument's when it has none
  std::string sound;  // the instrument sound, such as "wind.flutes.recorder.alto"
  // Whether the part is written for a recorder (by its sound or its names),
  // and the size its names or sound give, when they give one.
  bool recorder = false;
  std::optional<InstrumentSize> size;
  // The notes in the order they are played: a tied note once, a chord by its
  // top note, grace notes included, rests and cue notes left out.
  std::vector<ScoreNote> notes;
  std::vector<ScoreTrill> trills;
  // The bars with a chord, whose top note the part's notes take.
  std::vector<std::string> chordBars;
  int fifths = 0;  // the key signature the part starts in
};

struct Score {
  std::string title;  // the work's title, else the movement's
  std::string composer;
  std::vector<ScorePart> parts;
};

}  // namespace holvinde
