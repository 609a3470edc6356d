#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/files/LineSplitter.h"

namespace holvinde {
namespace {

std::vector<std::string> Split(const std::vector<std::string>& chunks) {
  std::vector<std::string> lines;
  LineSplitter splitter([&](std::string_view line) { lines.emplace_back(line); });
  for (const auto& chunk : chunks) splitter.Feed(chunk);
  splitter.Finish();
  return lines;
}

struct SplitCase {
  const char* name;
  std::string input;
  std::vector<std::string> lines;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << c.name;
}

class LineSplitterCases : public testing::TestWithParam<SplitCase> {};

TEST_P(LineSplitterCases, GivesTheLinesTheLoaderSees) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(Split({c.input}), c.lines);
  // The same lines whatever the chunks the bytes arrive in.
  std::vector<std::string> bytes;
  for (char ch : c.input) bytes.emplace_back(1, ch);
  EXPECT_EQ(Split(bytes), c.lines);
  // Lines handed over where they lie and lines gathered across two pieces
  // alike, at every cut.
  for (std::size_t cut = 1; cut < c.input.size(); ++cut)
    EXPECT_EQ(Split({c.input.substr(0, cut), c.input.substr(cut)}), c.lines) << "cut " << cut;
}

const std::string k200(200, 'a');

INSTANTIATE_TEST_SUITE_P(
    Lines, LineSplitterCases,
    testing::Values(
        SplitCase{"Empty", "", {}}, SplitCase{"LineFeeds", "Nfn1\nXyz\n", {"Nfn1", "Xyz"}},
        SplitCase{"CrLf", "Nfn1\r\nXyz\r\n", {"Nfn1", "Xyz"}},
        SplitCase{"LastLineWithoutEnd", "Nfn1\r\nXyz", {"Nfn1", "Xyz"}},
        SplitCase{"EmptyLinesKept", "\r\n\n*\r\n", {"", "", "*"}},
        SplitCase{"InnerReturnKept", "a\rb\r\n", {"a\rb"}},
        SplitCase{
            "CutAt200", std::string(250, 'x') + "\r\nNext\n", {std::string(200, 'x'), "Next"}},
        SplitCase{"Exactly200WithCrLf", k200 + "\r\n", {k200}},
        SplitCase{"Exactly199WithCrLf", k200.substr(1) + "\r\n", {k200.substr(1)}},
        SplitCase{"ReturnAsByte200", k200.substr(1) + "\rz\n", {k200.substr(1) + "\r"}},
        SplitCase{"LongLastLineWithoutEnd", std::string(300, 'y'), {std::string(200, 'y')}},
        SplitCase{"LastLineEndsInReturn", "ab\nc\r", {"ab", "c\r"}},
        SplitCase{"LineEndsAtVectorEdges",
                  std::string(15, 'a') + "\n" + "\n" + std::string(13, 'b') + "\r\n" +
                      std::string(31, 'c') + "\n" + std::string(62, 'd') + "\r\n" + "e",
                  {std::string(15, 'a'), "", std::string(13, 'b'), std::string(31, 'c'),
                   std::string(62, 'd'), "e"}},
        SplitCase{"LongLinesBetweenShort",
                  "a\n" + std::string(230, 'l') + "\r\n\r\nb\r\n" + k200 + "\r\r\n",
                  {"a", std::string(200, 'l'), "", "b", k200}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

// The lines of `input` read one at a time: split at each line feed, a
// carriage return just before it dropped, cut to 200 bytes, and a last line
// without a line end kept when it has any bytes.
std::vector<std::string> LinesOneByOne(const std::string& input) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;
  for (char byte : input) {
    if (byte == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line.substr(0, 200));
      line.clear();
      open = false;
    } else {
      line += byte;
      open = true;
    }
  }
  if (open) lines.push_back(line.substr(0, 200));
  return lines;
}

// Inputs of short and long lines, CR LF, lone carriage returns and NUL
// bytes, fed in pieces of random sizes (as the 64 KiB reads cut a file
// anywhere): the same lines as read one byte at a time.
TEST(LineSplitter, AnyPiecesGiveTheLinesOfTheWholeInput) {
  std::mt19937 random(64);
  for (int round = 0; round < 300; ++round) {
    std::string input;
    while (input.size() < 600) {
      const std::size_t length = random() % 4 == 0 ? 190 + random() % 30 : random() % 70;
      for (std::size_t i = 0; i < length; ++i) input += "Fa\r\0,;"[random() % 6];
      input += random() % 2 == 0 ? "\r\n" : "\n";
    }
    if (random() % 2 == 0) input.resize(input.size() - 1 - random() % 10);
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at < input.size();) {
      const std::size_t size = 1 + random() % 150;
      pieces.push_back(input.substr(at, size));
      at += size;
    }
    EXPECT_EQ(Split(pieces), LinesOneByOne(input)) << "round " << round;
  }
}

// A piece that starts with a line feed begins with an empty line, whatever
// lies before the piece in memory: a carriage return there is no part of
// the input, and a piece of its own allocation has nothing before it (the
// sanitizer build sees a read there). As the first piece and after a piece
// whose lines all ended.
TEST(LineSplitter, PieceStartingWithALineFeedBeginsWithAnEmptyLine) {
  const std::string_view afterReturn = std::string_view("\r\nab\r\n\r\n").substr(1);
  const std::string_view own = "\nab\r\n\r\n";
  const std::unique_ptr<char[]> alone(new char[own.size()]);
  std::memcpy(alone.get(), own.data(), own.size());
  const std::string_view pieces[] = {afterReturn, std::string_view(alone.get(), own.size())};
  for (const std::string_view piece : pieces)
    for (const std::string_view earlier : {std::string_view(), std::string_view("x\n")}) {
      std::vector<std::string> lines;
      LineSplitter splitter([&](std::string_view line) { lines.emplace_back(line); });
      if (!earlier.empty()) splitter.Feed(earlier);
      EXPECT_EQ(splitter.Feed(piece), piece.size());
      splitter.Finish();
      std::vector<std::string> expected = {"", "", "ab", ""};
      if (earlier.empty())
        expected.erase(expected.begin());
      else
        expected.front() = "x";
      EXPECT_EQ(lines, expected) << (piece.data() == alone.get() ? "own" : "after CR");
    }
}

// A line of an input with the offsets of its bytes: from its first byte to
// just after its line feed, or to the input's end for a last line without one.
struct RawLine {
  std::size_t begin;
  std::size_t end;
  bool ended;
};

std::vector<RawLine> RawLinesOf(const std::string& input) {
  std::vector<RawLine> lines;
  std::size_t begin = 0;
  for (std::size_t at = 0; at < input.size(); ++at)
    if (input[at] == '\n') {
      lines.push_back({begin, at + 1, true});
      begin = at + 1;
    }
  if (begin < input.size()) lines.push_back({begin, input.size(), false});
  return lines;
}

// What a handler that takes a LinePlace is told, as offsets into the whole
// input (-1 for no place).
struct Placed {
  std::string line;
  long begin;
  long next;
  bool asRead;
  bool operator==(const Placed&) const = default;
};

void PrintTo(const Placed& p, std::ostream* os) {
  *os << "{" << p.line.size() << " bytes, " << p.begin << ".." << p.next
      << (p.asRead ? ", as read}" : "}");
}

// Inputs of every kind of line fed in random pieces: each line's place is
// where its bytes lie in the piece that ends it (from the piece's start for a
// line begun earlier), it reads as in the input exactly when the line and
// CR LF are its bytes and it lay whole in that piece, and Feed tells how many
// bytes of each piece lie in lines that ended.
TEST(LineSplitter, TellsWhereEachLineLayAndWhetherItReadsAsInTheInput) {
  std::mt19937 random(200);
  for (int round = 0; round < 400; ++round) {
    std::string input;
    while (input.size() < 900) {
      const std::size_t length = random() % 4 == 0 ? 196 + random() % 8 : random() % 60;
      for (std::size_t i = 0; i < length; ++i) input += "Fa\r\0,"[random() % 5];
      input += std::vector<const char*>{"\r\n", "\n", "\r\r\n", "\r\n"}[random() % 4];
    }
    if (random() % 2 == 0) input.resize(input.size() - random() % 12);

    std::vector<std::string> pieces;
    std::vector<std::size_t> pieceStarts;
    for (std::size_t at = 0; at < input.size();) {
      const std::size_t size = random() % 5 == 0 ? random() % 3 : 1 + random() % 300;
      pieceStarts.push_back(at);
      pieces.push_back(input.substr(at, size));
      at += size;
    }

    std::vector<Placed> told;
    std::size_t piece = 0;
    BasicLineSplitter splitter([&](std::string_view line, const LinePlace& place) {
      const auto offset = [&](const char* at) {
        return at == nullptr
                   ? -1L
                   : static_cast<long>(pieceStarts[piece] +
                                       static_cast<std::size_t>(at - pieces[piece].data()));
      };
      told.push_back({std::string(line), offset(place.begin), offset(place.next), place.asRead});
    });
    std::vector<std::size_t> taken;
    for (piece = 0; piece < pieces.size(); ++piece) taken.push_back(splitter.Feed(pieces[piece]));
    splitter.Finish();

    // The same, worked out from the whole input.
    std::vector<Placed> expected;
    std::vector<std::size_t> expectedTaken(pieces.size(), 0);
    const std::vector<std::string> lines = LinesOneByOne(input);
    const std::vector<RawLine> raw = RawLinesOf(input);
    ASSERT_EQ(lines.size(), raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (!raw[i].ended) {
        expected.push_back({lines[i], -1, -1, false});
        continue;
      }
      // The piece holding the line feed.
      std::size_t p = 0;
      while (p + 1 < pieces.size() && pieceStarts[p + 1] < raw[i].end) ++p;
      const std::size_t begin = std::max(raw[i].begin, pieceStarts[p]);
      const bool whole = raw[i].begin >= pieceStarts[p];
      const bool asRead =
          whole && input.substr(raw[i].begin, raw[i].end - raw[i].begin) == lines[i] + "\r\n";
      expected.push_back(
          {lines[i], static_cast<long>(begin), static_cast<long>(raw[i].end), asRead});
      expectedTaken[p] = raw[i].end - pieceStarts[p];
    }
    ASSERT_EQ(told, expected) << "round " << round;
    EXPECT_EQ(taken, expectedTaken) << "round " << round;
  }
}

}  // namespace
}  // namespace holvinde
