#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/sound/InstrumentSize.h"

namespace holvinde::cli {

// The options that say which recorder sounds and at what pitch, shared by
// `tone` and `pitch`: --type alto|soprano|bass, --instrument
// sopranino|alto|soprano|tenor|bass, --pitch HZ (reference A, 400-480).
struct SoundOptions {
  std::optional<int> recorderType;
  std::optional<InstrumentSize> size;
  double referencePitch = 440.0;

  // The size the options name: the instrument when given, else the type's
  // usual size (alto without either).
  InstrumentSize ChosenSize() const;
};

// Takes the option at args[index] (and its value) when it is one of the
// sound options; returns false when it is not one of them. On a bad value,
// sets error and returns true.
bool TakeSoundOption(const std::vector<std::string>& args, std::size_t& index,
                     SoundOptions& options, std::string& error);

// Checks that the type and instrument agree; an error line, or nothing.
std::optional<std::string> CheckSoundOptions(const SoundOptions& options);

}  // namespace holvinde::cli
