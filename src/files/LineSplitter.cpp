#include "files/LineSplitter.h"

#include <algorithm>

#include "files/FileFormat.h"

namespace holvinde {

void LineSplitter::Feed(std::string_view bytes) {
  for (char c : bytes) {
    if (c == '\n') {
      EndLine(true);
      continue;
    }
    // One byte beyond the limit is kept so that a carriage return that ends
    // a line of exactly 200 bytes is told apart from the line's own bytes.
    if (kept_.size() <= kLineLimit) kept_ += c;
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
