#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <system_error>
#include <vector>

#include "cli/CliCommand.h"

namespace holvinde::cli {

// holvinde-cli's standard output: a stream buffer that writes to a file
// descriptor with write(2) and keeps the system's reason of the first write
// that failed (a full disk, a closed pipe), which a stream alone forgets.
// On a terminal it writes each line as it ends, elsewhere in large pieces.
class DescriptorOutputBuffer : public std::streambuf {
 public:
  explicit DescriptorOutputBuffer(int fd);
  ~DescriptorOutputBuffer() override;
  DescriptorOutputBuffer(const DescriptorOutputBuffer&) = delete;
  DescriptorOutputBuffer& operator=(const DescriptorOutputBuffer&) = delete;

  // Writes what is buffered and closes the descriptor, so that an error the
  // system reports only on close is seen too. False when anything written
  // through the buffer failed.
  bool Close();
  // The reason of the first failure; empty while nothing failed.
  std::error_code Error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int sync() override;

 private:
  bool Drain();
  bool WriteAll(const char* bytes, std::size_t count);

  int fd_;
  bool lineBuffered_;  // a terminal: each line is written when it ends
  // Left uninitialised: a page of it is touched only when output reaches it.
  std::unique_ptr<char[]> buffer_;
  std::error_code error_;
};

// Flushes `out` (and closes it when it is a DescriptorOutputBuffer's).
// Nothing when every byte was taken; otherwise the system's reason, or an
// empty error code when the stream failed for a reason it did not keep.
std::optional<std::error_code> FinishOutput(std::ostream& out);

// The failure line's message for output that could not be written:
// "write error: REASON".
std::string WriteErrorMessage(const std::error_code& reason);

// holvinde-cli's main: runs the command line with standard output written
// through a DescriptorOutputBuffer. A closed pipe ends the program quietly
// by SIGPIPE, as it does other tools, even when the caller ignored SIGPIPE.
int RunCliMain(const std::vector<CliCommand>& commands, int argc, char** argv);

}  // namespace holvinde::cli
