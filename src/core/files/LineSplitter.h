#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace holvinde {

// Splits the bytes of a fingering file into its lines as they arrive: a line
// ends at a line feed, a carriage return just before the line feed is not
// part of it, and every line is cut to its first 200 bytes (the rest of a long
// line is skipped, not taken as another line). The last line needs no line end.
class LineSplitter {
 public:
  using LineHandler = std::function<void(std::string_view line)>;

  explicit LineSplitter(LineHandler onLine) : onLine_(std::move(onLine)) {}

  // Takes the next bytes of the input; runs the handler for every line they end.
  void Feed(std::string_view bytes);
  // The input ended: runs the handler for a last line without a line end.
  void Finish();

 private:
  void EndLine(bool atLineFeed);

  LineHandler onLine_;
  std::string kept_;           // the first 200 bytes of the current line
  std::size_t rawLength_ = 0;  // bytes of the current line so far
  bool lastWasReturn_ = false;
};

}  // namespace holvinde
