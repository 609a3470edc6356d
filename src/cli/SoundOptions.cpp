#include "cli/SoundOptions.h"

#include <charconv>

#include "cli/CliArguments.h"
#include "core/data/NoteNames.h"

namespace holvinde::cli {

namespace {

constexpr double kLowestReference = 400.0;
constexpr double kHighestReference = 480.0;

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
  return DefaultSizeOfType(recorderType.value_or(kAlto));
}

bool TakeSoundOption(const std::vector<std::string>& args, std::size_t& index,
                     SoundOptions& options, std::string& error) {
  const std::string& arg = args[index];
  if (arg != "--type" && arg != "--instrument" && arg != "--pitch") return false;
  if (index + 1 >= args.size()) {
    error = arg + " needs a value";
    return true;
  }
  const std::string& value = args[++index];
  if (arg == "--type") {
    if (auto type = ParseRecorderType(value))
      options.recorderType = *type;
    else
      error = "unknown recorder type '" + value + "' (alto, soprano or bass)";
  } else if (arg == "--instrument") {
    if (auto size = ParseSizeKeyword(value))
      options.size = *size;
    else
      error = "unknown instrument '" + value + "' (sopranino, alto, soprano, tenor or bass)";
  } else {
    if (auto pitch = ParseReferencePitch(value))
      options.referencePitch = *pitch;
    else
      error = "bad reference pitch '" + value + "' (Hz for A, 400 to 480, such as 440 or 415)";
  }
  return true;
}

std::optional<std::string> CheckSoundOptions(const SoundOptions& options) {
  if (options.size && options.recorderType &&
      RecorderTypeOfSize(*options.size) != *options.recorderType)
    return "the " + SizeKeyword(*options.size) + " is not played with the fingerings of --type " +
           (*options.recorderType == kSoprano ? "soprano"
            : *options.recorderType == kBass  ? "bass"
                                              : "alto");
  return std::nullopt;
}

}  // namespace holvinde::cli
