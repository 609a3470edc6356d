#include "core/files/LineSplitter.h"

#include <algorithm>

#include "core/files/FileFormat.h"

namespace holvinde {

void LineSplitter::Feed(std::string_view bytes) {
  for (char c : bytes) {
    if (c == '\n') {
      EndLine(true);
      continue;
    }
    // Only the first 200 bytes are kept; the length alone tells whether a
    // carriage return ended the line.
    if (kept_.size() < kLineLimit) kept_ += c;
    ++rawLength_;
    lastWasReturn_ = c == '\r';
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
