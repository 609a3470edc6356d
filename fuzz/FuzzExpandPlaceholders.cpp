// Placeholder expansion with random naming state, note, octave and text.
#include <cstdlib>

#include "FuzzInput.h"
#include "core/data/NoteNames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  holvinde::fuzz::FuzzInput in(data, size);
  holvinde::NoteNaming naming;
  naming.recorderType = in.Number(-1, 3);
  naming.enharmonicMode = in.Number(-1, 4);
  naming.customNames = in.Number(0, 1);
  for (auto& table : naming.customNoteNames)
    for (auto& name : table) name = in.Line().substr(0, 5);
  const int octave = in.Number(-1, 3);
  const int note = in.Number(-1, 12);
  holvinde::SelectNoteNames(naming, octave);
  const std::string text = in.Rest();
  const std::string out = holvinde::ExpandPlaceholders(naming, text, note, octave);
  // A name is never longer than its placeholder; "%n" adds nothing either.
  if (out.size() > 199) std::abort();
  return 0;
}
