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
  const Outcome& outcome = result.outcome;
  for (const FileMessage& message : LoadMessages(result))
    WriteFailureLine(err, command, !outcome && !outcome.path.empty() ? outcome.path : path,
                     message.text, outcome ? std::error_code() : outcome.reason);
}

}  // namespace holvinde::cli
