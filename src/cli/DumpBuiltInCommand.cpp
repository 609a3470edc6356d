#include "cli/DumpBuiltInCommand.h"

#include "cli/FailureLine.h"
#include "data/BuiltInFingerings.h"
#include "files/BuiltInDump.h"

namespace holvinde::cli {

int RunDumpBuiltInCommand(const std::vector<std::string>& args, std::ostream& /*out*/,
                          std::ostream& err) {
  if (args.size() != 1) {
    err << "usage: holvinde-cli dump-builtin OUT\n";
    return 2;
  }
  FingeringTable live;
  FillBuiltIn(live);
  FingeringTable saved;
  const SaveBuiltInResult result = SaveBuiltIn(args[0], live, saved, /*builtInView=*/true);
  for (const FileMessage& message : result.messages)
    WriteFailureLine(err, "dump-builtin", args[0], message.text, result.error);
  return result.written ? kExitOk : kExitWorkFailed;
}

}  // namespace holvinde::cli
