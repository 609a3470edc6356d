#include "cli/ShowCommand.h"

#include "cli/CliArguments.h"
#include "cli/FailureLine.h"
#include "cli/FingeringSetOptions.h"
#include "cli/NoteListing.h"

namespace holvinde::cli {

namespace {

struct ShowRequest {
  FingeringSetRequest set;
  std::vector<std::string> positional;  // NOTE OCTAVE
};

OptionTable ShowOptions(ShowRequest& request) {
  OptionTable options;
  AddFingeringSetOptions(options, request.set);
  return options;
}

void PrintShowHelp(std::ostream& out) {
  ShowRequest request;
  const OptionTable options = ShowOptions(request);
  out << "usage: holvinde-cli show " << options.Synopsis() << " NOTE OCTAVE\n\n"
      << "Prints what the window shows for one note: the note caption, the standard\n"
         "fingering and every alternate in the text notation of the reports\n"
         "(0 123 4567 = thumb and all fingers closed; - open, / partly covered,\n"
         "* trill finger, X foot closed with the knee), their trill markers and texts.\n"
         "NOTE is a letter name (F#, Gb, c) or a number 0-11 from the recorder's lowest\n"
         "note; OCTAVE is 1, 2 or 3.\n\noptions:\n";
  options.PrintHelp(out);
  out << "\n";
  PrintExitStatusHelp(out, "(not used)");
}

}  // namespace

int RunShowCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ShowRequest request;
  const OptionTable options = ShowOptions(request);
  auto error = options.Parse(args, request.positional);
  if (!error && request.positional.size() != 2)
    error = "usage: holvinde-cli show " + options.Synopsis() + " NOTE OCTAVE";
  if (error) {
    err << "holvinde-cli show: " << *error << "\n";
    return kExitBadInput;
  }
  const auto octave = ParseOctave(request.positional[1]);
  if (!octave) {
    err << "holvinde-cli show: bad octave '" << request.positional[1] << "' (1, 2 or 3)\n";
    return kExitBadInput;
  }
  FingeringSet set;
  if (!LoadFingeringSet(request.set, *octave, "show", set, err)) return kExitBadInput;
  // Note names count from the type's lowest note, so the type comes first.
  const auto note = ParseNote(request.positional[0], set.naming.recorderType);
  if (!note) {
    err << "holvinde-cli show: " << BadNoteMessage(request.positional[0], set.naming.recorderType)
        << "\n";
    return kExitBadInput;
  }
  PrintNoteListing(out, set.table, set.naming, *note, *octave, set.displayTrill);
  return kExitOk;
}

CliCommand ShowCommand() {
  return {"show", "print a note's fingerings as the window shows them", RunShowCommand,
          PrintShowHelp};
}

}  // namespace holvinde::cli
