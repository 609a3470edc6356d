#pragma once

#include <optional>
#include <string>

#include "cli/OptionTable.h"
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

// Adds --type, --instrument and --pitch, writing into `options` (which must
// outlive the table).
void AddSoundOptions(OptionTable& table, SoundOptions& options);

// Checks that the type and instrument agree; an error line, or nothing.
std::optional<std::string> CheckSoundOptions(const SoundOptions& options);

}  // namespace holvinde::cli
