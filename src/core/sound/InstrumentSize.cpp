/*
 * Keeps one table of fixed facts per recorder size, indexed by the enum value, and answers every
 * size query by reading its row; an out-of-range size reads the alto row. The type-to-size
 * functions go the other way by switch, treating any unknown type as the F system. SizeForType
 * joins the two, so a size survives a type change only when the new type offers it.
 */
#include "core/sound/InstrumentSize.h"

#include <cctype>

#include "core/data/NoteNames.h"

namespace holvinde {

namespace {

// One row per size: settings key word, display name, fingering system, MIDI number of the lowest
// sounding note, and whether the staff carries the octave mark.
struct SizeFacts {
  const char* keyword;
  const char* displayName;
  int recorderType;
  int lowestMidi;
  bool octaveMark;
};

// Indexed by InstrumentSize.
constexpr SizeFacts kSizes[kInstrumentSizeCount] = {
    {"sopranino", "Sopranino", kAlto, 77, true}, {"alto", "Alto", kAlto, 65, false},
    {"soprano", "Soprano", kSoprano, 72, true},  {"tenor", "Tenor", kSoprano, 60, false},
    {"bass", "Bass", kBass, 53, false},
};

// A value outside 0..4, for example a cast from 7, falls back to the alto row instead of indexing
// past kSizes.
const SizeFacts& Facts(InstrumentSize size) {
  const int index = static_cast<int>(size);
  return kSizes[index >= 0 && index < kInstrumentSizeCount ? index : kAltoSize];
}

}  // namespace

int RecorderTypeOfSize(InstrumentSize size) {
  return Facts(size).recorderType;
}

std::vector<InstrumentSize> SizesOfType(int recorderType) {
  switch (recorderType) {
    case kSoprano:
      return {kSopranoSize, kTenor};
    case kBass:
      return {kBassSize};
    default:
      return {kSopranino, kAltoSize};
  }
}

InstrumentSize DefaultSizeOfType(int recorderType) {
  switch (recorderType) {
    case kSoprano:
      return kSopranoSize;
    case kBass:
      return kBassSize;
    default:
      return kAltoSize;
  }
}

// Tenor with kAlto is not among {sopranino, alto}, so alto comes back.
InstrumentSize SizeForType(InstrumentSize size, int recorderType) {
  for (InstrumentSize offered : SizesOfType(recorderType))
    if (offered == size) return size;
  return DefaultSizeOfType(recorderType);
}

std::string SizeDisplayName(InstrumentSize size) {
  return Facts(size).displayName;
}

std::string SizeTitle(InstrumentSize size) {
  // Only sizes of the C system say "C"; the bass is written "in F" like sopranino and alto.
  const char* system = RecorderTypeOfSize(size) == kSoprano ? "C" : "F";
  return std::string(Facts(size).displayName) + " recorder in " + system;
}

std::string SizeKeyword(InstrumentSize size) {
  return Facts(size).keyword;
}

// Lowering first lets "Tenor" and "TENOR" match; the loop index is the enum value because kSizes
// is in enum order.
std::optional<InstrumentSize> ParseSizeKeyword(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (int i = 0; i < kInstrumentSizeCount; ++i)
    if (lower == kSizes[i].keyword) return static_cast<InstrumentSize>(i);
  return std::nullopt;
}

int LowestSoundingMidiNote(InstrumentSize size) {
  return Facts(size).lowestMidi;
}

bool StaffSoundsOctaveHigher(InstrumentSize size) {
  return Facts(size).octaveMark;
}

}  // namespace holvinde
