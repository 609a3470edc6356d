/*
 * Builds the single failure line of the command-line tool and writes it. Every WriteFailureLine
 * overload ends in FailureLine, and WriteLoadMessages turns each load message into an Outcome so
 * that it takes the same path.
 */
#include "cli/FailureLine.h"

#include "cli/EchoInput.h"

namespace holvinde::cli {

std::string FailureLine(std::string_view command, std::string_view path, std::string_view message,
                        std::string_view reason) {
  std::string line = "holvinde-cli";
  if (!command.empty()) line.append(" ").append(command);
  line += ": ";
  // The path is echoed with the longer path limit, so control characters in a file name cannot
  // reach the terminal.
  if (!path.empty()) line.append(EchoInput(path, kPathEchoLimit)).append(": ");
  line += message;
  if (!reason.empty()) line.append(" - ").append(reason);
  return line;
}

void WriteFailureLine(std::ostream& err, std::string_view command, std::string_view path,
                      std::string_view message, std::string_view reason) {
  err << FailureLine(command, path, message, reason) << "\n";
}

void WriteFailureLine(std::ostream& err, std::string_view command, std::string_view path,
                      std::string_view message, const std::error_code& error) {
  // A zero error code gives an empty reason, which FailureLine leaves out together with its " - "
  // separator.
  WriteFailureLine(err, command, path, message, error ? error.message() : std::string());
}

void WriteFailureLine(std::ostream& err, std::string_view command, const Outcome& outcome) {
  WriteFailureLine(err, command, outcome.path, outcome.message, outcome.reason);
}

void WriteLoadMessages(std::ostream& err, std::string_view command, const std::string& path,
                       const LoadResult& result) {
  const Outcome& outcome = result.outcome;
  const std::vector<FileMessage> messages = LoadMessages(result);
  for (std::size_t i = 0; i < messages.size(); ++i) {
    // The last message of a failed load is the failure: it names the file
    // that failed (an included one, say) and carries the system's reason.
    const bool failure = !outcome && i + 1 == messages.size();
    // Earlier messages name `path` and carry no reason. The last message of a failed load names
    // the outcome's file when it has one, and `path` otherwise.
    WriteFailureLine(
        err, command,
        Outcome::Failure(messages[i].text, failure && !outcome.path.empty() ? outcome.path : path,
                         failure ? outcome.reason : std::error_code()));
  }
}

}  // namespace holvinde::cli
