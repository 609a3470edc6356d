#include "cli/FailureLine.h"

namespace holvinde::cli {

void WriteFailureLine(std::ostream& err, std::string_view command, std::string_view path,
                      std::string_view message, std::string_view reason) {
  err << "holvinde-cli " << command << ": " << path << ": " << message;
  if (!reason.empty()) err << " - " << reason;
  err << "\n";
}

void WriteFailureLine(std::ostream& err, std::string_view command, std::string_view path,
                      std::string_view message, const std::error_code& error) {
  WriteFailureLine(err, command, path, message, error ? error.message() : std::string());
}

void WriteLoadMessages(std::ostream& err, std::string_view command, const std::string& path,
                       const LoadResult& result) {
  for (std::size_t i = 0; i < result.messages.size(); ++i) {
    const bool last = i + 1 == result.messages.size();
    const bool withReason = last && !result.loaded;
    WriteFailureLine(err, command,
                     withReason && !result.errorPath.empty() ? result.errorPath : path,
                     result.messages[i].text, withReason ? result.error : std::error_code());
  }
}

}  // namespace holvinde::cli
