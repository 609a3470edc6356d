#include "cli/StandardOutput.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iostream>

namespace holvinde::cli {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

std::error_code SystemError(int errorNumber) {
  return {errorNumber, std::generic_category()};
}

}  // namespace

DescriptorOutputBuffer::DescriptorOutputBuffer(int fd)
    : fd_(fd), lineBuffered_(::isatty(fd) == 1), buffer_(new char[kBufferSize]) {
  setp(buffer_.get(), buffer_.get() + kBufferSize);
}

DescriptorOutputBuffer::~DescriptorOutputBuffer() {
  if (fd_ >= 0) Close();
}

bool DescriptorOutputBuffer::WriteAll(const char* bytes, std::size_t count) {
  while (count > 0 && !error_) {
    const ssize_t written = ::write(fd_, bytes, count);
    if (written < 0) {
      if (errno == EINTR) continue;
      error_ = SystemError(errno);
    } else if (written == 0) {
      error_ = SystemError(ENOSPC);
    } else {
      bytes += written;
      count -= static_cast<std::size_t>(written);
    }
  }
  return !error_;
}

bool DescriptorOutputBuffer::Drain() {
  const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
  // After a failure the bytes are dropped: the output is lost already, and
  // the first reason is the one to tell.
  const bool ok = pending == 0 || WriteAll(pbase(), pending);
  setp(buffer_.get(), buffer_.get() + kBufferSize);
  return ok && !error_;
}

DescriptorOutputBuffer::int_type DescriptorOutputBuffer::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  if (lineBuffered_ && traits_type::to_char_type(c) == '\n' && !Drain()) return traits_type::eof();
  return c;
}

std::streamsize DescriptorOutputBuffer::xsputn(const char* bytes, std::streamsize count) {
  const auto size = static_cast<std::size_t>(count);
  // A piece as large as the buffer is not copied into it: it goes out
  // whole, after what is buffered.
  if (size < kBufferSize && size <= static_cast<std::size_t>(epptr() - pptr())) {
    traits_type::copy(pptr(), bytes, size);
    pbump(static_cast<int>(size));
    // On a terminal each line shows as soon as it is complete.
    if (lineBuffered_ && traits_type::find(bytes, size, '\n') != nullptr && !Drain()) return 0;
    return count;
  }
  // Too much to buffer: what is buffered goes first, then the bytes whole.
  if (!Drain() || !WriteAll(bytes, size)) return 0;
  return count;
}

int DescriptorOutputBuffer::sync() {
  return Drain() ? 0 : -1;
}

bool DescriptorOutputBuffer::Close() {
  if (fd_ < 0) return !error_;
  Drain();
  if (::close(fd_) != 0 && !error_) error_ = SystemError(errno);
  fd_ = -1;
  return !error_;
}

std::optional<std::error_code> FinishOutput(std::ostream& out) {
  const bool flushed = static_cast<bool>(out.flush());
  if (auto* descriptor = dynamic_cast<DescriptorOutputBuffer*>(out.rdbuf())) {
    if (!descriptor->Close() || !flushed) return descriptor->Error();
    return std::nullopt;
  }
  if (flushed) return std::nullopt;
  return std::error_code();
}

std::string WriteErrorMessage(const std::error_code& reason) {
  return "write error: " +
         (reason ? reason.message() : std::string("the output was not taken in full"));
}

int RunCliMain(const std::vector<CliCommand>& commands, int argc, char** argv) {
  // A closed pipe ends the program by SIGPIPE, with no message, as it ends
  // cat or grep; a caller that ignored or blocked the signal would otherwise
  // turn it into an error message on every "| head".
  std::signal(SIGPIPE, SIG_DFL);
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  sigprocmask(SIG_UNBLOCK, &pipeSignal, nullptr);

  const std::vector<std::string> args(argv + 1, argv + argc);
  DescriptorOutputBuffer standardOutput(STDOUT_FILENO);
  // std::cout too, so nothing can reach standard output unchecked.
  std::streambuf* const previous = std::cout.rdbuf(&standardOutput);
  const int status = RunCli(commands, args, std::cout, std::cerr);
  std::cout.rdbuf(previous);
  return status;
}

}  // namespace holvinde::cli
