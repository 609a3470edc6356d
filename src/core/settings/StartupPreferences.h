#pragma once

namespace holvinde {

// Which fingerings are on view at start, in the order of the Preferences
// dialog's radio buttons.
enum InitialFileDisplay : int {
  kInitialAutoloadOrBuiltIn = 0,  // "hvdauto.txt" if present, else the built-in set
  kInitialNormtril = 1,
  kInitialTurntril = 2,
  kInitialLearn = 3,
  kInitialTamsket = 4,
  kInitialBuiltIn = 5,  // load no file
};

// The seven start-up options kept in "holvinde.ini". The member names follow
// the file's keys; the defaults are those of a first start.
struct StartupPreferences {
  int type = 0;          // RecorderType: 0 F (Alto), 1 C (Soprano/Tenor), 2 F (Bass)
  int octave = 0;        // shown octave minus one
  int displayTrill = 1;  // trill fingers drawn
  int enharmonics = 0;   // EnharmonicMode: 0 Full, 1 Normal, 2 Flat, 3 Sharp
  int oneClk = 0;        // one click on an Info button opens the InfoBox
  int expand = 0;        // large text panel shown
  int file = kInitialAutoloadOrBuiltIn;  // an InitialFileDisplay

  bool operator==(const StartupPreferences&) const = default;
};

}  // namespace holvinde
