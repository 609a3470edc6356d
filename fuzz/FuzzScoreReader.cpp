// The score reader (File > Open Piece... and `holvinde-cli piece` read
// files of unknown origin) on random bytes, as XML and inside a zip archive's
// frame: nothing crashes, a refusal says why in one line, what is read is
// plausible (pitches a MIDI number can hold, every part named) and its
// summary for each size keeps its counts.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/score/PieceSummary.h"
#include "core/score/ScoreReader.h"

namespace {

using namespace holvinde;

void Check(std::string_view bytes) {
  const ScoreReadResult read = ReadScoreBytes(bytes, "fuzz.musicxml");
  if (!read.outcome) {
    if (read.outcome.message.empty() || read.outcome.message.find('\n') != std::string::npos)
      std::abort();
    if (!read.score.parts.empty()) std::abort();
    return;
  }
  if (read.score.parts.empty()) std::abort();
  for (const ScorePart& part : read.score.parts) {
    if (part.name.empty()) std::abort();
    for (const ScoreNote& note : part.notes) {
      const int midi = MidiOf(note.pitch);
      if (midi < -200 || midi > 400) std::abort();
    }
    for (int s = 0; s < kInstrumentSizeCount; ++s) {
      const PieceSummary summary = SummarizePart(part, static_cast<InstrumentSize>(s));
      std::size_t counted = 0;
      for (const PieceNote& note : summary.notes) counted += static_cast<std::size_t>(note.count);
      if (counted != part.notes.size()) std::abort();
      if (summary.trills.size() > part.trills.size()) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check(bytes);
  // The same bytes behind a zip's signature reach the archive reader.
  if (size > 0 && data[0] == '!') Check(std::string("PK\3\4") + std::string(bytes.substr(1)));
  return 0;
}
