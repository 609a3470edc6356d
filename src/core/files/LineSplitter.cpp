#include "core/files/LineSplitter.h"

#include <algorithm>
#include <cstring>

#include "core/files/FileFormat.h"

namespace holvinde {

namespace {

// The bytes of a line before its line feed, with a carriage return just
// before it dropped, cut to the first 200 bytes.
std::string_view LineOf(std::string_view bytes) {
  if (!bytes.empty() && bytes.back() == '\r') bytes.remove_suffix(1);
  return bytes.substr(0, std::min(bytes.size(), kLineLimit));
}

}  // namespace

void LineSplitter::Feed(std::string_view bytes) {
  const char* next = bytes.data();
  const char* const end = next + bytes.size();
  while (next != end) {
    const auto* lineFeed =
        static_cast<const char*>(std::memchr(next, '\n', static_cast<std::size_t>(end - next)));
    const char* const stop = lineFeed != nullptr ? lineFeed : end;
    const std::string_view part(next, static_cast<std::size_t>(stop - next));
    if (lineFeed != nullptr && rawLength_ == 0) {
      // A whole line in these bytes: handed over where it lies, uncopied.
      onLine_(LineOf(part));
    } else {
      // Only the first 200 bytes are kept; the length alone tells whether a
      // carriage return ended the line.
      if (kept_.size() < kLineLimit)
        kept_.append(part.substr(0, std::min(part.size(), kLineLimit - kept_.size())));
      if (!part.empty()) {
        rawLength_ += part.size();
        lastWasReturn_ = part.back() == '\r';
      }
      if (lineFeed != nullptr) EndLine(true);
    }
    next = lineFeed != nullptr ? lineFeed + 1 : end;
  }
}

void LineSplitter::Finish() {
  if (rawLength_ > 0) EndLine(false);
}

void LineSplitter::EndLine(bool atLineFeed) {
  std::size_t length = rawLength_;
  if (atLineFeed && lastWasReturn_) --length;
  length = std::min(length, kLineLimit);
  onLine_(std::string_view(kept_).substr(0, length));
  kept_.clear();
  rawLength_ = 0;
  lastWasReturn_ = false;
}

}  // namespace holvinde
