#pragma once

#include <string>
#include <system_error>
#include <utility>

namespace holvinde {

// What an operation that can fail (loading, saving the built-in set, a
// report, a chart, reading or writing a WAV file, an export) tells its
// caller: whether it worked and, when not, the message for the user, the
// file concerned and the system's reason. The window turns it into its
// message boxes, the command line into its one failure line.
struct Outcome {
  bool ok = true;
  std::string message;     // why it failed, in words; empty on success
  std::string path;        // the file concerned, empty when none is
  std::error_code reason;  // the system's error behind the failure, if any

  explicit operator bool() const { return ok; }

  static Outcome Success() { return {}; }
  static Outcome Failure(std::string message, std::string path = {}, std::error_code reason = {}) {
    return {false, std::move(message), std::move(path), reason};
  }
};

}  // namespace holvinde
