#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/files/FileFormat.h"
#include "core/files/LineFeedScan.h"

namespace holvinde {

// Splits the bytes of a fingering file into its lines as they arrive: a line
// ends at a line feed, a carriage return just before the line feed is not
// part of it, and every line is cut to its first 200 bytes (the rest of a long
// line is skipped, not taken as another line). The last line needs no line end.
//
// The handler is a template argument so that the loader's handler is called
// directly, inline in the scan for line feeds, not through a std::function
// for each of millions of lines; LineSplitter takes any callable.
template <typename LineHandler>
class BasicLineSplitter {
 public:
  explicit BasicLineSplitter(LineHandler onLine) : onLine_(std::move(onLine)) {}

  // Takes the next bytes of the input; runs the handler for every line they end.
  void Feed(std::string_view bytes) {
    const char* lineStart = bytes.data();
    const char* const end = bytes.data() + bytes.size();
    ForEachLineFeed(lineStart, end, [&](const char* lineFeed) {
      const std::string_view part(lineStart, static_cast<std::size_t>(lineFeed - lineStart));
      if (rawLength_ == 0) {
        // A whole line in these bytes: handed over where it lies, uncopied.
        onLine_(LineOf(part));
      } else {
        Keep(part);
        EndLine(true);
      }
      lineStart = lineFeed + 1;
    });
    // The start of a line that the next bytes go on with.
    Keep(std::string_view(lineStart, static_cast<std::size_t>(end - lineStart)));
  }

  // The input ended: runs the handler for a last line without a line end.
  void Finish() {
    if (rawLength_ > 0) EndLine(false);
  }

 private:
  // The bytes of a line before its line feed, with a carriage return just
  // before it dropped, cut to the first 200 bytes.
  static std::string_view LineOf(std::string_view bytes) {
    if (!bytes.empty() && bytes.back() == '\r') bytes.remove_suffix(1);
    return bytes.substr(0, std::min(bytes.size(), kLineLimit));
  }

  // Only the first 200 bytes of a line that goes on in the next bytes are
  // kept; its length alone tells whether a carriage return ended it.
  void Keep(std::string_view part) {
    if (part.empty()) return;
    if (kept_.size() < kLineLimit)
      kept_.append(part.substr(0, std::min(part.size(), kLineLimit - kept_.size())));
    rawLength_ += part.size();
    lastWasReturn_ = part.back() == '\r';
  }

  void EndLine(bool atLineFeed) {
    std::size_t length = rawLength_;
    if (atLineFeed && lastWasReturn_) --length;
    length = std::min(length, kLineLimit);
    onLine_(std::string_view(kept_).substr(0, length));
    kept_.clear();
    rawLength_ = 0;
    lastWasReturn_ = false;
  }

  LineHandler onLine_;
  std::string kept_;           // the first 200 bytes of the current line
  std::size_t rawLength_ = 0;  // bytes of the current line so far
  bool lastWasReturn_ = false;
};

using LineSplitter = BasicLineSplitter<std::function<void(std::string_view line)>>;

}  // namespace holvinde
