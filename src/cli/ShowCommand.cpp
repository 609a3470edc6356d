/*
 * Parses the show command's line, loads the fingering set that the options name for the parsed
 * octave, then reads the note against that set's recorder type and prints the note's listing to
 * `out`. The options are bound to one ShowRequest that lives for the whole run, so everything they
 * set is in place before the octave and the set are used. Each refused argument or unreadable file
 * ends the run with kExitBadInput after a failure line on err.
 */
#include "cli/ShowCommand.h"

#include "cli/CliArguments.h"
#include "cli/FailureLine.h"
#include "cli/FingeringSetOptions.h"
#include "cli/NoteListing.h"

namespace holvinde::cli {

namespace {

constexpr const char* kName = "show";
constexpr const char* kOperands = "NOTE OCTAVE";

struct ShowRequest {
  FingeringSetRequest set;
};

// Serves two callers: ParseCommandLine, with a live request to fill, and DescribeOptions, which
// takes the function itself to build the help text.
OptionTable ShowOptions(ShowRequest& request) {
  OptionTable options;
  AddFingeringSetOptions(options, request.set);
  return options;
}

}  // namespace

int RunShowCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ShowRequest request;
  const auto operands = ParseCommandLine(kName, kOperands, ShowOptions(request), args, err);
  if (!operands) return kExitBadInput;
  const std::string& noteText = (*operands)[0];
  const std::string& octaveText = (*operands)[1];
  // The octave is parsed before the set is loaded, because LoadFingeringSet takes it.
  const auto octave = ParseOctave(octaveText);
  if (!octave) {
    WriteFailureLine(err, kName, {}, BadOctaveMessage(octaveText));
    return kExitBadInput;
  }
  FingeringSet set;
  // LoadFingeringSet is handed err and writes its own message, so this path adds no failure line.
  if (!LoadFingeringSet(request.set, *octave, kName, set, err)) return kExitBadInput;
  // Note names count from the type's lowest note, so the type comes first.
  const auto note = ParseNote(noteText, set.naming.recorderType);
  if (!note) {
    WriteFailureLine(err, kName, {}, BadNoteMessage(noteText, set.naming.recorderType));
    return kExitBadInput;
  }
  // Everything printed comes from the loaded set (its table, naming and trill display) and the
  // parsed note and octave.
  PrintNoteListing(out, set.table, set.naming, *note, *octave, set.displayTrill);
  return kExitOk;
}

CliCommand ShowCommand() {
  return {
      .name = kName,
      .summary = "print a note's fingerings as the window shows them",
      .operands = kOperands,
      .description =
          "Prints what the window shows for one note: the note caption, the standard "
          "fingering and every alternate in the text notation of the reports (0 123 4567 = "
          "thumb and all fingers closed; - open, / partly covered, * trill finger, X foot "
          "closed with the knee), their trill markers and texts.\n\n"
          "NOTE is a letter name (F#, Gb, c; H is B) or a number 0-11 from the recorder's "
          "lowest note; OCTAVE is 1, 2 or 3.",
      .options = [] { return DescribeOptions(ShowOptions); },
      .exitFailed = "the listing could not be written to standard output",
      .run = RunShowCommand,
  };
}

}  // namespace holvinde::cli
