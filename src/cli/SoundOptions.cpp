/*
 * Registers the --type, --instrument and --pitch options that fill one SoundOptions, checks that
 * type and instrument agree, and derives the size that sounds. The callbacks write straight into
 * the SoundOptions they capture by reference, so it must stay alive while the table parses.
 * ToneCommand calls CheckSoundOptions after parsing and ChosenSize only once the check has passed.
 */
#include "cli/SoundOptions.h"

#include <charconv>

#include "cli/CommonOptions.h"
#include "cli/EchoInput.h"
#include "core/data/NoteNames.h"

namespace holvinde::cli {

namespace {

constexpr double kLowestReference = 400.0;
constexpr double kHighestReference = 480.0;

// from_chars must take the whole text, so "440Hz" and an empty text are refused. The range test is
// negated so that a NaN, which fails both comparisons, is refused as well: "440.5" passes, "399.9"
// does not.
std::optional<double> ParseReferencePitch(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, problem] = std::from_chars(text.data(), end, value);
  if (problem != std::errc() || stop != end) return std::nullopt;
  if (!(value >= kLowestReference && value <= kHighestReference)) return std::nullopt;
  return value;
}

}  // namespace

InstrumentSize SoundOptions::ChosenSize() const {
  if (size) return *size;
  // Neither option given yields alto's usual size; --type soprano alone yields soprano's usual
  // size.
  return DefaultSizeOfType(recorderType.value_or(kAlto));
}

void AddSoundOptions(OptionTable& table, SoundOptions& options) {
  table.Add(TypeOption(options.recorderType,
                       "the fingering system; alone it picks its usual size (default alto)"));
  // The keywords are built from every size in enum order, so a choice index is the position of its
  // size.
  std::vector<std::string> sizes;
  for (int size = 0; size < kInstrumentSizeCount; ++size)
    sizes.push_back(SizeKeyword(static_cast<InstrumentSize>(size)));
  table.Add(ChoiceOption("--instrument", "instrument", sizes,
                         "the recorder that sounds; alone it picks its type",
                         [&options, sizes](int index) {
                           // The index selects a keyword, which ParseSizeKeyword turns back into a
                           // size. `sizes` is captured by value because the local vector is gone
                           // once AddSoundOptions returns.
                           options.size = ParseSizeKeyword(sizes[static_cast<std::size_t>(index)]);
                         }));
  // Built whole: GCC 12 at -O2 takes member-by-member assignment of a fresh
  // option for a read of uninitialized bytes and would stop the Release build.
  OptionSpec pitch{"--pitch",
                   "HZ",
                   "the pitch of A, 400 to 480 (default 440; 415 baroque, 466, 442, 430)",
                   [&options](const std::string& value) -> std::optional<std::string> {
                     const auto hertz = ParseReferencePitch(value);
                     if (!hertz)
                       return "bad reference pitch '" + EchoInput(value) +
                              "' (Hz for A, 400 to 480, such as 440 or 415)";
                     // Only a value that parsed and lies in range is stored; a refused one leaves
                     // the previous value in place (440 by default).
                     options.referencePitch = *hertz;
                     return std::nullopt;
                   },
                   {"440", "415", "466", "442", "430"}};
  table.Add(std::move(pitch));
}

std::optional<std::string> CheckSoundOptions(const SoundOptions& options) {
  // There is only a conflict when both options were given. The message names the type, and any
  // type other than soprano or bass is printed as "alto".
  if (options.size && options.recorderType &&
      RecorderTypeOfSize(*options.size) != *options.recorderType)
    return "the " + SizeKeyword(*options.size) + " is not played with the fingerings of --type " +
           (*options.recorderType == kSoprano ? "soprano"
            : *options.recorderType == kBass  ? "bass"
                                              : "alto");
  return std::nullopt;
}

}  // namespace holvinde::cli
