#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "core/files/FingeringFileLoader.h"
#include "core/io/Outcome.h"

namespace holvinde::cli {

// The one line in which holvinde-cli reports every failure, argument errors
// included:
//   "holvinde-cli COMMAND: PATH: MESSAGE - REASON"
// naming the command, the file the failure is about and the system's reason.
// An empty command, path or reason is left out with its separator
// ("holvinde-cli: unknown command 'x'", "holvinde-cli show: bad octave '4'
// (1, 2 or 3)"). Every overload below writes through it.
std::string FailureLine(std::string_view command, std::string_view path, std::string_view message,
                        std::string_view reason);

// Writes FailureLine(...) and a line break to `err`.
void WriteFailureLine(std::ostream& err, std::string_view command, std::string_view path,
                      std::string_view message, std::string_view reason = {});

// The same with the reason of an error code (left out when it is empty).
void WriteFailureLine(std::ostream& err, std::string_view command, std::string_view path,
                      std::string_view message, const std::error_code& error);

// The line of a failed operation: its message, path and reason.
void WriteFailureLine(std::ostream& err, std::string_view command, const Outcome& outcome);

// Writes the messages of a load of `path` (why it failed, or the version
// warning), each naming its file; the last message of a failed load carries
// the system's reason.
void WriteLoadMessages(std::ostream& err, std::string_view command, const std::string& path,
                       const LoadResult& result);

}  // namespace holvinde::cli
