#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace holvinde {

// The recorder sizes. Each belongs to one fingering system (the recorder
// type): sopranino and alto to the F system, soprano and tenor to the C
// system, the bass to its own. The fingerings and note names are those of the
// type; the size only decides the sounding pitch and how the staff is written.
enum InstrumentSize : int {
  kSopranino = 0,
  kAltoSize = 1,
  kSopranoSize = 2,
  kTenor = 3,
  kBassSize = 4,
};

inline constexpr int kInstrumentSizeCount = 5;

// The fingering system (kAlto, kSoprano or kBass) a size belongs to.
int RecorderTypeOfSize(InstrumentSize size);

// The sizes offered for a recorder type, smallest first; an unknown type
// gives the alto's.
std::vector<InstrumentSize> SizesOfType(int recorderType);

// The size a type starts with: alto, soprano or bass.
InstrumentSize DefaultSizeOfType(int recorderType);

// The size kept when it belongs to the type, else the type's default.
InstrumentSize SizeForType(InstrumentSize size, int recorderType);

// "Sopranino", "Alto", "Soprano", "Tenor" or "Bass".
std::string SizeDisplayName(InstrumentSize size);

// "Tenor recorder in C", "Alto recorder in F" ...
std::string SizeTitle(InstrumentSize size);

// The lower-case key word used in settings files and on the command line
// ("sopranino", "alto", "soprano", "tenor", "bass").
std::string SizeKeyword(InstrumentSize size);

// Parses a key word as written by SizeKeyword, in any letter case; nothing
// for any other text.
std::optional<InstrumentSize> ParseSizeKeyword(std::string_view text);

// MIDI number of the lowest note of octave 1 as it sounds: sopranino F5 (77),
// alto F4 (65), soprano C5 (72), tenor C4 (60), bass F3 (53).
int LowestSoundingMidiNote(InstrumentSize size);

// True for the sizes written an octave below their sound, whose staff carries
// the "(8)" mark: soprano and sopranino.
bool StaffSoundsOctaveHigher(InstrumentSize size);

}  // namespace holvinde
