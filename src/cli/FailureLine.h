#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "core/files/FingeringFileLoader.h"

namespace holvinde::cli {

// Writes one line about a failure to `err`:
//   "holvinde-cli COMMAND: PATH: MESSAGE - REASON"
// naming the file the failure is about and the system's reason; an empty
// reason is left out.
void WriteFailureLine(std::ostream& err, std::string_view command, std::string_view path,
                      std::string_view message, std::string_view reason);

// The same with the reason of an error code (left out when it is empty).
void WriteFailureLine(std::ostream& err, std::string_view command, std::string_view path,
                      std::string_view message, const std::error_code& error);

// Writes the messages of a load of `path` (why it failed, or the version
// warning), each naming its file; the last message of a failed load carries
// the system's reason.
void WriteLoadMessages(std::ostream& err, std::string_view command, const std::string& path,
                       const LoadResult& result);

}  // namespace holvinde::cli
