#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/files/FileFormat.h"
#include "core/files/LineFeedScan.h"

namespace holvinde {

// Where a line lay in the bytes given to Feed, for a handler that repeats the
// input (the load's log copies runs of lines that read as in the input
// without looking at each one again).
struct LinePlace {
  // Its first byte in the bytes fed; their first byte for a line begun in
  // earlier bytes. Null for a last line without a line end.
  const char* begin = nullptr;
  // Just after its line feed: where the next line begins. Null for a last
  // line without a line end.
  const char* next = nullptr;
  // The line as handed over, then CR LF, are exactly the bytes [begin, next):
  // a line of at most 200 bytes that lay whole in these bytes and ended in
  // CR LF.
  bool asRead = false;
};

// Splits the bytes of a fingering file into its lines as they arrive: a line
// ends at a line feed, a carriage return just before the line feed is not
// part of it, and every line is cut to its first 200 bytes (the rest of a long
// line is skipped, not taken as another line). The last line needs no line end.
//
// The handler is a template argument so that the loader's handler is called
// directly, inline in the scan for line feeds, not through a std::function
// for each of millions of lines; LineSplitter takes any callable. A handler
// that takes a LinePlace after the line is told where the line lay.
template <typename LineHandler>
class BasicLineSplitter {
 public:
  explicit BasicLineSplitter(LineHandler onLine) : onLine_(std::move(onLine)) {}

  // Takes the next bytes of the input; runs the handler for every line they
  // end. Returns how many of the bytes lie in lines that ended: the rest
  // begin a line that the next bytes go on with.
  std::size_t Feed(std::string_view bytes) {
    const char* lineStart = bytes.data();
    const char* const end = bytes.data() + bytes.size();
    // A line begun in earlier bytes can only end at the first line feed:
    // finished here, so the scan below hands over lines where they lie.
    if (rawLength_ > 0 && !bytes.empty()) {
      const auto* lineFeed = static_cast<const char*>(std::memchr(lineStart, '\n', bytes.size()));
      if (lineFeed == nullptr) {
        Keep(bytes);
        return 0;
      }
      Keep(std::string_view(lineStart, static_cast<std::size_t>(lineFeed - lineStart)));
      lineStart = lineFeed + 1;
      EndLine(LinePlace{bytes.data(), lineStart, false});
    } else if (!bytes.empty() && *lineStart == '\n') {
      // An empty line at the very start: handed over here, so that every
      // line feed the scan finds has a byte before it in these bytes.
      Hand(std::string_view(lineStart, 0), LinePlace{lineStart, lineStart + 1, false});
      ++lineStart;
    }
    lineStart = ForEachLineFeed(lineStart, end, LineEnds{this, lineStart}).lineStart;
    // The start of a line that the next bytes go on with.
    Keep(std::string_view(lineStart, static_cast<std::size_t>(end - lineStart)));
    return static_cast<std::size_t>(lineStart - bytes.data());
  }

  // The input ended: runs the handler for a last line without a line end.
  void Finish() {
    if (rawLength_ > 0) EndLine(LinePlace{});
  }

 private:
  // Hands over the line that each line feed ends, where it lies in the bytes
  // fed; keeps the start of the next line itself, so that the scan holds it
  // in a register.
  struct LineEnds {
    BasicLineSplitter* splitter;
    const char* lineStart;
    void operator()(const char* lineFeed) {
      const auto raw = static_cast<std::size_t>(lineFeed - lineStart);
      const char* const next = lineFeed + 1;
      // Feed never scans from a line feed at the start of the bytes it was
      // given, so the byte before a line feed is always one of them: the
      // line's last byte, or for an empty line the line feed before it.
      // The usual line, whole and ended by CR LF, has a path of its own that
      // needs no cut to the limit.
      if (lineFeed[-1] == '\r' && raw - 1 <= kLineLimit) [[likely]] {
        splitter->Hand(std::string_view(lineStart, raw - 1), LinePlace{lineStart, next, true});
      } else {
        const std::size_t length = raw - (lineFeed[-1] == '\r' ? 1 : 0);
        splitter->Hand(std::string_view(lineStart, std::min(length, kLineLimit)),
                       LinePlace{lineStart, next, false});
      }
      lineStart = next;
    }
  };

  void Hand(std::string_view line, const LinePlace& place) {
    if constexpr (std::is_invocable_v<LineHandler&, std::string_view, const LinePlace&>)
      onLine_(line, place);
    else
      onLine_(line);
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

  // Hands over the kept line; it ended at a line feed when `place.next` is
  // set.
  void EndLine(const LinePlace& place) {
    std::size_t length = rawLength_;
    if (place.next != nullptr && lastWasReturn_) --length;
    length = std::min(length, kLineLimit);
    Hand(std::string_view(kept_).substr(0, length), place);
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
