#include "core/charts/ChartLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "core/charts/TextWrap.h"
#include "core/data/NoteNames.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/StaffPictureChoice.h"

namespace holvinde {

namespace {

constexpr double kMargin = 36;
constexpr double kPad = 4;
constexpr double kLineSpacing = 1.2;

// A fingering picture: the thumb piece and the hole column, eight rows.
// The thumb's hole starts six pixels into its piece, so a picture is shown
// from pixel 5 on; with hole numbers from pixel 0, with room for the
// numbers right of the column.
constexpr double kPictureLeft = 5;
constexpr double kPictureWidth = 2 * ids::kPieceWidth - kPictureLeft;
constexpr double kNumberedLeft = 0;
constexpr double kNumberedWidth = 2 * ids::kPieceWidth + 10;
constexpr double kPictureHeight = 8 * ids::kPieceHeight;

// The header: the caption on up to two lines (smaller when it needs to),
// the instrument right of it, the page's title below.
constexpr double kCaptionSize = 13;
constexpr double kSmallestCaptionSize = 8;
constexpr double kCaptionShare = 0.62;
constexpr double kInstrumentSize = 11;
constexpr double kTitleSize = 10;
constexpr double kTitleTop = kMargin + 2 * kCaptionSize * kLineSpacing + 2;
constexpr double kHeaderLine = kTitleTop + kTitleSize * kLineSpacing + 3;
constexpr double kGridTop = kHeaderLine + 6;
// A section that starts below another: its name over a line across the page.
constexpr double kSectionSize = 12;
constexpr double kSectionGap = 8;
// The footer line and the key above it.
constexpr double kFooterSize = 8;
constexpr double kKeyTextSize = 8;
constexpr double kKeyNumberSize = 8;
constexpr double kKeyNumberWidth = 8;
constexpr double kKeySymbolScale = 1;
constexpr double kKeyRowHeight = ids::kPieceHeight * kKeySymbolScale + 6;

// Octave pages: sizes that one chart keeps on all its pages.
constexpr double kNameSize = 14;
constexpr double kContinuedSize = 11;
constexpr double kStaffScale = 0.8;
constexpr double kLargestStaffScale = 1.3;
constexpr double kLabelSize = 9;
constexpr double kTextSize = 9;
constexpr double kCellStaffTextSize = 8;
constexpr double kFingeringGap = 5;
constexpr double kHoleNumberSize = 7;
// The picture scales: the smallest gives holes of 3 mm (their rim is 9
// pixels across) and a body of 45 mm, the largest a body of 19 cm. A chart
// takes the largest scale that needs no more pages than the smallest: the
// scales are tried in steps of a tenth, then the last step is halved a few
// times, so a short chart fills its page.
constexpr double kSmallestScale = 0.95;
constexpr double kLargestScale = 4.0;
constexpr double kScaleStep = 1.1;
constexpr int kScaleRefinements = 3;
// The key shows its recorder as large as the chart's pictures, at most
// this large (a body of 72 mm), so that large pictures leave it room.
constexpr double kLargestKeyScale = 1.25;
constexpr double kSmallestOverviewKeyScale = 0.5;
constexpr std::array<int, 3> kColumnChoices = {4, 3, 2};
// A row that does not fit on what is left of a page starts on the next one,
// unless that leaves this much of the page's grid empty.
constexpr double kRoomWorthFilling = 0.3;

// The overview: twelve cells a row under the octave's staff.
constexpr double kOverviewRowTitleSize = 9;
constexpr double kOverviewNameSize = 8;
constexpr double kOverviewNoteSize = 7;
constexpr double kOverviewStaffTextSize = 9;
// The staff pictures' clef stands left of the first measure's note, in
// pixels 0 to 17; the octave cells show it with the note's own measure.
constexpr double kClefWidth = kStaffClefWidth;

struct KeyEntry {
  int pieceId;
  const char* text;
};
constexpr std::array<KeyEntry, 6> kKeyPieces = {{
    {ids::kJointHoleClosed, "closed"},
    {ids::kJointHoleOpen, "open"},
    {ids::kJointHolePartial, "partly covered"},
    {ids::kJointHoleTrill, "trill finger"},
    {ids::kThumbPartial, "thumb half open"},
    {ids::kBellClosed, "knee on bell"},
}};
// The bass's bell end is closed by other means than the knee; its texts
// speak of closing the bell end.
constexpr const char* kBassBellText = "bell end closed";

// Where the numbers of the holes stand beside a picture at scale 1, from
// the picture's origin: the thumb's left of it, holes 1 to 7 right of the
// column, one a row.
struct HoleNumber {
  const char* text;
  double x;  // the number's box's left
  int row;
};
constexpr std::array<HoleNumber, 8> kHoleNumbers = {{{"0", 0, 0},
                                                     {"1", 2 * ids::kPieceWidth + 1, 0},
                                                     {"2", 2 * ids::kPieceWidth + 1, 1},
                                                     {"3", 2 * ids::kPieceWidth + 1, 2},
                                                     {"4", 2 * ids::kPieceWidth + 1, 3},
                                                     {"5", 2 * ids::kPieceWidth + 1, 4},
                                                     {"6", 2 * ids::kPieceWidth + 1, 5},
                                                     {"7", 2 * ids::kPieceWidth + 1, 6}}};

// The sizes of one octave chart.
struct Sizes {
  double scale = kSmallestScale;
  int columns = 4;
  // The key's recorder.
  double keyScale = kSmallestScale;
};

// Part of a cell: a heading, a row of pictures, a line of text. Positions
// are from the cell's left and the block's top.
struct Block {
  double height = 0;
  std::vector<ChartText> texts;
  std::vector<ChartPicture> pictures;
  std::vector<ChartImageFile> imageFiles;
};

// A note's cell as blocks, its heading first.
struct CellBlocks {
  std::string name;
  std::vector<Block> blocks;
};

void Shift(ChartText& text, double x, double y) {
  text.box.x += x;
  text.box.y += y;
}

class Layouter {
 public:
  Layouter(const ChartTitles& titles, const ChartOptions& options, const TextMeasure& measure,
           Sizes sizes)
      : titles_(titles), options_(options), measure_(measure), sizes_(sizes) {
    const PaperSize paper = PaperSizeOf(options.paper);
    doc_.width = paper.widthPoints;
    doc_.height = paper.heightPoints;
    contentWidth_ = doc_.width - 2 * kMargin;
    footerTop_ = doc_.height - kMargin - kFooterSize * kLineSpacing;
    MakeKey();
    keyTop_ = footerTop_ - 4 - key_.height;
    gridBottom_ = keyTop_ - 6;
    MakeCaption();
  }

  // Stops laying out once the chart needs more pages than `limit`; the
  // document then has limit + 1 pages.
  void LimitPages(std::size_t limit) { pageLimit_ = limit; }
  // How many cells of the chart laid out go on under a "(continued)"
  // heading.
  std::size_t Continuations() const { return continuations_; }

  ChartDocument Run(const std::vector<ChartNote>& notes) {
    if (options_.scope == kChartOverview && options_.notes.empty()) {
      LayOverview(notes);
    } else {
      doc_.pictureScale = sizes_.scale;
      LaySections(notes);
    }
    if (doc_.pages.empty()) NewPage("");
    AddFooters();
    return std::move(doc_);
  }

 private:
  bool OverPageLimit() const { return doc_.pages.size() > pageLimit_; }

  // The staff strips grow with the pictures.
  double StaffScale() const {
    return std::min(kLargestStaffScale, kStaffScale * sizes_.scale / kSmallestScale);
  }
  double PictureLeft() const { return options_.holeNumbers ? kNumberedLeft : kPictureLeft; }
  double PictureWidth() const { return options_.holeNumbers ? kNumberedWidth : kPictureWidth; }

  void Unfitted(const std::string& text) {
    if (std::find(doc_.unfitted.begin(), doc_.unfitted.end(), text) == doc_.unfitted.end())
      doc_.unfitted.push_back(text);
  }

  // --- Header, key and footer --------------------------------------------

  // The caption whole on up to two lines, at the largest size that does it.
  void MakeCaption() {
    const double width = contentWidth_ * kCaptionShare;
    for (double size = kCaptionSize; size >= kSmallestCaptionSize - 1e-9; size -= 0.5) {
      std::vector<std::string> lines = WrapText(titles_.caption, width, size, true, measure_);
      if (lines.size() <= 2) {
        captionLines_ = std::move(lines);
        captionSize_ = size;
        return;
      }
    }
    captionLines_ = WrapText(titles_.caption, width, kSmallestCaptionSize, true, measure_);
    captionLines_.resize(2);
    captionSize_ = kSmallestCaptionSize;
    Unfitted(titles_.caption);
  }

  ChartPage& NewPage(const std::string& title) {
    doc_.pages.emplace_back();
    ChartPage& page = doc_.pages.back();
    const double lineHeight = captionSize_ * kLineSpacing;
    double y = kMargin;
    for (const std::string& line : captionLines_) {
      page.texts.push_back({{kMargin, y, contentWidth_ * kCaptionShare, lineHeight},
                            line,
                            captionSize_,
                            true,
                            TextAlign::Left});
      y += lineHeight;
    }
    const double instrumentLeft = kMargin + contentWidth_ * kCaptionShare;
    page.texts.push_back(
        {{instrumentLeft, kMargin + 2, contentWidth_ * (1 - kCaptionShare),
          kInstrumentSize * kLineSpacing},
         FitLine(titles_.instrument, contentWidth_ * (1 - kCaptionShare), kInstrumentSize, false),
         kInstrumentSize,
         false,
         TextAlign::Right});
    page.texts.push_back({{kMargin, kTitleTop, contentWidth_, kTitleSize * kLineSpacing},
                          FitLine(title, contentWidth_, kTitleSize, false),
                          kTitleSize,
                          false,
                          TextAlign::Left});
    page.frames.push_back({{kMargin, kHeaderLine, contentWidth_, 0}, true});
    for (ChartText text : key_.texts) {
      Shift(text, kMargin, keyTop_);
      page.texts.push_back(std::move(text));
    }
    for (ChartPicture picture : key_.pictures) {
      picture.x += kMargin;
      picture.y += keyTop_;
      page.pictures.push_back(picture);
    }
    page.frames.push_back({{kMargin, keyTop_, contentWidth_, key_.height}, false});
    return page;
  }

  // A line that must stand whole on its box; one that does not fit is
  // recorded as lost and cut with "...".
  std::string FitLine(const std::string& text, double width, double size, bool bold) {
    if (measure_.Width(text, size, bold) <= width) return text;
    Unfitted(text);
    std::string line = text;
    while (!line.empty() && measure_.Width(line + "...", size, bold) > width) line.pop_back();
    // Never leave half a UTF-8 character behind.
    while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80)
      line.pop_back();
    if (!line.empty() && static_cast<unsigned char>(line.back()) >= 0xC0) line.pop_back();
    return line + "...";
  }

  // The key, from the key's top-left corner: a recorder lying on its side,
  // its head left, as large as the chart's pictures, its holes numbered
  // (1 to 7 above their holes, 6 and 7 the double holes; the thumb's 0 left
  // of the thumb hole, which lies on the lower side), the symbols in two
  // rows of three right of it, and what the markers and labels mean below
  // them. Lying down, the recorder takes a band of about a third of its
  // standing height, so the key leaves the cells most of the page.
  void MakeKey() {
    Block& key = key_;
    const double scale = sizes_.keyScale;
    const double rowLength = ids::kPieceHeight * scale;  // a row of holes, along the body
    const double numberSize = std::max(kKeyNumberSize, std::min(9.0, rowLength / kLineSpacing));
    const double numberHeight = numberSize * kLineSpacing;
    const double recorderLeft = kPad + kKeyNumberWidth + 2;
    const double recorderTop = kPad + numberHeight;
    const double recorderBreadth = 2 * ids::kPieceWidth * scale;
    // A piece at (x, y) of the standing recorder lies, turned, with its
    // corner at the body's length y from the head and x up from the body's
    // lower side.
    for (const PiecePlacement& piece :
         FingeringPicturePieces("do-o-o-o-o-o-o-o-o-o-o-00", PictureOrigin{0, 0}))
      key.pictures.push_back({piece.pieceId,
                              recorderLeft + piece.y * scale,
                              recorderTop + recorderBreadth - piece.x * scale,
                              scale,
                              false,
                              {},
                              true});
    for (const HoleNumber& number : kHoleNumbers) {
      const bool thumb = number.x == 0;
      // The thumb's piece is the standing recorder's left column: the lower
      // half of the band.
      const ChartRect box =
          thumb ? ChartRect{kPad, recorderTop + recorderBreadth * 0.75 - numberHeight / 2,
                            kKeyNumberWidth, numberHeight}
                : ChartRect{recorderLeft + (number.row + 0.5) * rowLength - kKeyNumberWidth / 2,
                            kPad, kKeyNumberWidth, numberHeight};
      key.texts.push_back(
          {box, number.text, numberSize, true, thumb ? TextAlign::Right : TextAlign::Centre});
    }
    const double recorderBottom = recorderTop + recorderBreadth;

    const double left = recorderLeft + kPictureHeight * scale + 12;
    const double width = contentWidth_ - left - kPad;
    const double step = width / 3;
    const double symbolPieceWidth = ids::kPieceWidth * kKeySymbolScale;
    const double textWidth = step - symbolPieceWidth - 4 - kPad;
    for (std::size_t i = 0; i < kKeyPieces.size(); ++i) {
      const double x = left + step * static_cast<double>(i % 3);
      const double y = kPad + kKeyRowHeight * static_cast<double>(i / 3);
      key.pictures.push_back({kKeyPieces[i].pieceId, x, y, kKeySymbolScale, false, {}});
      const std::string text =
          kKeyPieces[i].pieceId == ids::kBellClosed && titles_.recorderType == kBass
              ? kBassBellText
              : kKeyPieces[i].text;
      key.texts.push_back(
          {{x + symbolPieceWidth + 4,
            y + (ids::kPieceHeight * kKeySymbolScale - kKeyTextSize * kLineSpacing) / 2, textWidth,
            kKeyTextSize * kLineSpacing},
           FitLine(text, textWidth, kKeyTextSize, false),
           kKeyTextSize,
           false,
           TextAlign::Left});
    }
    // What the markers and labels mean: each symbol with its words, in a
    // row, on as many lines as they need.
    std::vector<std::pair<std::string, std::string>> meanings = {
        {"^ / v", "note obtained with trill fingers UP / DOWN"}};
    if (options_.scope != kChartOverview || !options_.notes.empty()) {
      meanings.emplace_back("S", "standard fingering");
      meanings.emplace_back("1, 2 ...", "alternates");
    }
    const double lineHeight = kKeyTextSize * kLineSpacing;
    double y = kPad + 2 * kKeyRowHeight + 4;
    double x = left;
    for (const auto& [symbol, meaning] : meanings) {
      const double symbolWidth = measure_.Width(symbol, kKeyTextSize, true);
      const double meaningWidth = measure_.Width(meaning, kKeyTextSize, false);
      if (x > left && x + symbolWidth + 5 + meaningWidth > left + width) {
        x = left;
        y += lineHeight;
      }
      key.texts.push_back(
          {{x, y, symbolWidth, lineHeight}, symbol, kKeyTextSize, true, TextAlign::Left});
      x += symbolWidth + 5;
      key.texts.push_back({{x, y, std::min(meaningWidth, left + width - x), lineHeight},
                           FitLine(meaning, left + width - x, kKeyTextSize, false),
                           kKeyTextSize,
                           false,
                           TextAlign::Left});
      x += meaningWidth + 18;
    }
    y += lineHeight;
    key.height = std::max(recorderBottom, y) + kPad;
  }

  void AddFooters() {
    const std::string total = std::to_string(doc_.pages.size());
    for (std::size_t i = 0; i < doc_.pages.size(); ++i)
      doc_.pages[i].texts.push_back(
          {{kMargin, footerTop_, contentWidth_, kFooterSize * kLineSpacing},
           "Page " + std::to_string(i + 1) + " of " + total,
           kFooterSize,
           false,
           TextAlign::Centre});
  }

  // --- Octave pages -------------------------------------------------------

  // Lines of text as blocks, one a line, a little space after the last.
  void AddParagraph(std::vector<Block>& blocks, const std::string& text, double width, double size,
                    bool bold) const {
    const double lineHeight = size * kLineSpacing;
    const std::vector<std::string> lines = WrapText(text, width, size, bold, measure_);
    for (const std::string& line : lines) {
      Block block;
      block.height = lineHeight;
      block.texts.push_back({{kPad, 0, width, lineHeight}, line, size, bold, TextAlign::Left});
      blocks.push_back(std::move(block));
    }
    if (!lines.empty()) blocks.back().height += lineHeight * 0.3;
  }

  // The pictures of one row of fingerings, from index `first` on.
  Block PictureRow(const std::vector<ChartFingering>& fingerings, std::size_t first,
                   std::size_t end) const {
    const double scale = sizes_.scale;
    const double pictureWidth = PictureWidth() * scale;
    const double pictureHeight = kPictureHeight * scale;
    const double labelHeight = kLabelSize * kLineSpacing;
    Block block;
    block.height = pictureHeight + 1 + labelHeight + kPad;
    for (std::size_t i = first; i < end; ++i) {
      const ChartFingering& fingering = fingerings[i];
      const double x = kPad + static_cast<double>(i - first) * (pictureWidth + kFingeringGap);
      const double originX = x - PictureLeft() * scale;
      for (const PiecePlacement& piece : fingering.pieces)
        block.pictures.push_back(
            {piece.pieceId, originX + piece.x * scale, piece.y * scale, scale, false, {}});
      if (options_.holeNumbers) {
        const double rowHeight = ids::kPieceHeight * scale;
        const double size = std::min(kHoleNumberSize, rowHeight / kLineSpacing);
        for (const HoleNumber& number : kHoleNumbers) {
          const bool thumb = number.x == 0;
          // The thumb's number below its hole, the others right of the column.
          const double numberX = thumb ? originX + 6 * scale : originX + number.x * scale;
          const double numberY = thumb ? 14 * scale : number.row * rowHeight + 3 * scale;
          block.texts.push_back({{numberX, numberY, 9 * scale, size * kLineSpacing},
                                 number.text,
                                 size,
                                 false,
                                 thumb ? TextAlign::Centre : TextAlign::Left});
        }
      }
      std::string label = fingering.label;
      if (!fingering.marker.empty()) label += " " + fingering.marker;
      block.texts.push_back(
          {{x - kFingeringGap / 2, pictureHeight + 1, pictureWidth + kFingeringGap, labelHeight},
           label,
           kLabelSize,
           fingering.label == "S",
           TextAlign::Centre});
    }
    return block;
  }

  CellBlocks LayCell(const ChartNote& note, double width) {
    CellBlocks cell;
    cell.name = note.name;
    cell.blocks.push_back(Heading(note, width));

    const double pictureWidth = PictureWidth() * sizes_.scale;
    const std::size_t perRow = static_cast<std::size_t>(std::max(
        1.0, std::floor((width - 2 * kPad + kFingeringGap) / (pictureWidth + kFingeringGap))));
    const double textWidth = width - 2 * kPad;
    std::size_t label = 0;
    std::size_t rowStart = 0;
    const std::size_t count = note.fingerings.size();
    // Rows of pictures, broken where a label stands between two fingerings.
    for (std::size_t i = 0; i <= count; ++i) {
      const bool labelHere = label < note.labels.size() && note.labels[label].before <= i;
      if (i > rowStart && (i == count || labelHere || i - rowStart == perRow)) {
        cell.blocks.push_back(PictureRow(note.fingerings, rowStart, i));
        rowStart = i;
      }
      while (label < note.labels.size() && note.labels[label].before <= i) {
        AddParagraph(cell.blocks, note.labels[label].text, textWidth, kTextSize, true);
        ++label;
      }
    }

    // Texts: each fingering's own, then the note's messages.
    for (const ChartFingering& fingering : note.fingerings) {
      std::string text = fingering.text;
      if (fingering.shade) text = text.empty() ? "(shade windway)" : text + " (shade windway)";
      if (!text.empty())
        AddParagraph(cell.blocks, fingering.label + ": " + text, textWidth, kTextSize, false);
    }
    for (const std::string& message : note.messages)
      AddParagraph(cell.blocks, message, textWidth, kTextSize, false);
    return cell;
  }

  // The note's name and the note on its staff.
  Block Heading(const ChartNote& note, double width) {
    Block block;
    const double staffWidth = (kClefWidth + kStaffMeasureWidth) * StaffScale();
    const double staffHeight = ids::kStaffHeight * StaffScale();
    const double nameWidth = width - 2 * kPad - staffWidth - kPad;
    const double lineHeight = kNameSize * kLineSpacing;
    double nameRight = kPad;
    double y = 0;
    for (const std::string& line : WrapText(note.name, nameWidth, kNameSize, true, measure_)) {
      nameRight = std::max(nameRight, kPad + measure_.Width(line, kNameSize, true));
      block.texts.push_back(
          {{kPad, y, nameWidth, lineHeight}, line, kNameSize, true, TextAlign::Left});
      y += lineHeight;
    }
    const double staffBottom = AddStaffStrip(block, note, nameRight + kPad, width - kPad, 0);
    block.height = std::max({y, staffHeight, staffBottom}) + kPad;
    return block;
  }

  // The heading of a cell's continuation, on one line when it can be.
  Block ContinuedHeading(const std::string& name, double width) const {
    Block block;
    const std::string heading = name + " (continued)";
    const double textWidth = width - 2 * kPad;
    double size = kContinuedSize;
    while (size > kTextSize && measure_.Width(heading, size, true) > textWidth) size -= 0.5;
    const double lineHeight = size * kLineSpacing;
    double y = 0;
    for (const std::string& line : WrapText(heading, textWidth, size, true, measure_)) {
      block.texts.push_back({{kPad, y, textWidth, lineHeight}, line, size, true, TextAlign::Left});
      y += lineHeight;
    }
    block.height = y + kPad;
    return block;
  }

  // A custom staff's text in the rect: wrapped to its width and centred,
  // every line (below the rect when they need more room). A blank text
  // gives none.
  std::vector<ChartText> StaffTexts(const std::string& text, const ChartRect& rect,
                                    double size) const {
    std::vector<ChartText> texts;
    if (text.find_first_not_of(' ') == std::string::npos) return texts;
    std::vector<std::string> lines = WrapText(text, rect.width, size, false, measure_);
    const double lineHeight = size * kLineSpacing;
    double y =
        rect.y + std::max(0.0, (rect.height - static_cast<double>(lines.size()) * lineHeight) / 2);
    for (std::string& line : lines) {
      texts.push_back(
          {{rect.x, y, rect.width, lineHeight}, std::move(line), size, false, TextAlign::Centre});
      y += lineHeight;
    }
    return texts;
  }

  static double TextsBottom(const std::vector<ChartText>& texts) {
    double bottom = 0;
    for (const ChartText& text : texts) bottom = std::max(bottom, text.box.Bottom());
    return bottom;
  }

  // The note on its staff, right-aligned to `right`: the clef strip of the
  // staff picture and the note's measure beside it (the first measure holds
  // the clef already, so it gets no second one). A custom staff's picture
  // file shows the same way; its text stands in the strip's place instead,
  // from `textLeft` on, when there is no picture or the picture cannot be
  // loaded. Gives the bottom of what it placed.
  double AddStaffStrip(Block& block, const ChartNote& note, double textLeft, double right,
                       double y) const {
    const ShownStaff& staff = note.staff;
    const double scale = StaffScale();
    const double height = ids::kStaffHeight * scale;
    const ChartRect textPlace{textLeft, y, right - textLeft, height};
    if (staff.custom && !staff.HasPictureFile()) {
      std::vector<ChartText> texts = StaffTexts(staff.text, textPlace, kCellStaffTextSize);
      const double bottom = TextsBottom(texts);
      for (ChartText& text : texts) block.texts.push_back(std::move(text));
      return bottom;
    }
    std::vector<ChartImagePart> parts;
    const double measureX = note.staffMeasure * kStaffMeasureWidth;
    const double measureLeft = right - kStaffMeasureWidth * scale;
    parts.push_back({measureLeft - measureX * scale,
                     y,
                     scale,
                     true,
                     {measureLeft, y, kStaffMeasureWidth * scale, height}});
    if (note.staffMeasure != 0) {
      const double clefLeft = measureLeft - kClefWidth * scale;
      parts.push_back({clefLeft, y, scale, true, {clefLeft, y, kClefWidth * scale, height}});
    }
    if (staff.custom) {
      std::vector<ChartText> fallback = StaffTexts(staff.text, textPlace, kCellStaffTextSize);
      const double bottom = std::max(y + height, TextsBottom(fallback));
      block.imageFiles.push_back({staff.picturePath, std::move(parts), std::move(fallback)});
      return bottom;
    }
    for (const ChartImagePart& part : parts)
      block.pictures.push_back({staff.pictureId, part.x, part.y, part.scale, true, part.clip});
    return y + height;
  }

  // The blocks placed at (x, y) in a cell of the width, framed; every
  // picture kept to the cell.
  void PlaceCell(ChartPage& page, const Block& heading, const std::vector<const Block*>& blocks,
                 double x, double y, double width, double height) const {
    const ChartRect cell{x, y, width, height};
    double top = y + kPad;
    auto place = [&](const Block& block) {
      for (ChartText text : block.texts) {
        Shift(text, x, top);
        page.texts.push_back(std::move(text));
      }
      for (ChartPicture picture : block.pictures) {
        picture.x += x;
        picture.y += top;
        if (picture.clipped) {
          picture.clip.x += x;
          picture.clip.y += top;
        } else {
          picture.clipped = true;
          picture.clip = cell;
        }
        page.pictures.push_back(picture);
      }
      for (ChartImageFile file : block.imageFiles) {
        for (ChartImagePart& part : file.parts) {
          part.x += x;
          part.y += top;
          part.clip.x += x;
          part.clip.y += top;
        }
        for (ChartText& text : file.fallback) Shift(text, x, top);
        page.imageFiles.push_back(std::move(file));
      }
      top += block.height;
    };
    place(heading);
    for (const Block* block : blocks) place(*block);
    page.frames.push_back({cell, false});
    page.cells.push_back(cell);
  }

  // Where a cell stands in its flow: its blocks (block 0 its heading), the
  // next one to place (1 while nothing is placed; none once it is done) and
  // the heading its continuations get.
  struct Flowing {
    const CellBlocks* cell = nullptr;
    std::size_t next = 1;
    Block continued;
    // How far below the row's top the cell starts (under the heading of a
    // section that stands beside the last row of the one before).
    double top = 0;
  };

  // The height the cell's remaining blocks take with their heading.
  static double Remaining(const Flowing& flowing) {
    const std::vector<Block>& blocks = flowing.cell->blocks;
    double height = flowing.next == 1 ? blocks[0].height : flowing.continued.height;
    for (std::size_t i = flowing.next; i < blocks.size(); ++i) height += blocks[i].height;
    return flowing.top + height + 2 * kPad;
  }

  // The heading of a section that starts below another on a page: a line
  // across the page and the section's name.
  Block SectionHeading(const std::string& title) {
    Block block;
    const double lineHeight = kSectionSize * kLineSpacing;
    block.texts.push_back({{0, kSectionGap, contentWidth_, lineHeight},
                           FitLine(title, contentWidth_, kSectionSize, true),
                           kSectionSize,
                           true,
                           TextAlign::Left});
    block.height = kSectionGap + lineHeight + 2;
    return block;
  }

  // Lays a section's notes out in the flow of pages: rows of cells; a row
  // that does not fit on the page goes to the next; a row taller than a
  // whole page fills this page and continues its cells on the next under
  // "(continued)" headings. No page is left without a cell. The first
  // section starts the first page under its title; a later one goes on on
  // the page of the one before under a heading of its own when the heading
  // and its first row fit there (a heading never stands alone at a page's
  // foot), else it starts a page under its title.
  //
  // A short section that follows (`beside`, titled `besideTitle`) may stand
  // in the columns that the last row leaves free, under its heading there,
  // when its cells fit in them and the row with it fits the page; gives
  // whether it did.
  bool LayFlow(const std::vector<const ChartNote*>& notes, const std::string& title,
               const std::vector<const ChartNote*>& beside = {},
               const std::string& besideTitle = {}) {
    const int columns = sizes_.columns;
    const double cellWidth = contentWidth_ / columns;
    const double gridHeight = gridBottom_ - kGridTop;
    const auto nextPage = [&] {
      page_ = &NewPage(title + " (continued)");
      y_ = kGridTop;
    };
    bool started = page_ == nullptr;
    if (started) {
      page_ = &NewPage(title);
      y_ = kGridTop;
    }
    bool joined = false;
    for (std::size_t i = 0; i < notes.size() && !OverPageLimit();
         i += static_cast<std::size_t>(columns)) {
      const std::size_t end = std::min(notes.size(), i + static_cast<std::size_t>(columns));
      std::vector<CellBlocks> cells;
      for (std::size_t n = i; n < end; ++n) cells.push_back(LayCell(*notes[n], cellWidth));
      std::vector<Flowing> row;
      for (const CellBlocks& cell : cells)
        row.push_back({&cell, 1, ContinuedHeading(cell.name, cellWidth)});
      if (!started) {
        StartSection(title, RowHeight(row));
        started = true;
      }
      // The section beside the last row: its cells in the free columns,
      // under its heading, when the row then still fits where it goes.
      std::vector<CellBlocks> besideCells;
      Block besideHeading;
      const std::size_t freeColumns = static_cast<std::size_t>(columns) - cells.size();
      if (end == notes.size() && !beside.empty() && beside.size() <= freeColumns) {
        besideHeading = SideHeading(besideTitle, static_cast<double>(freeColumns) * cellWidth);
        for (const ChartNote* note : beside) besideCells.push_back(LayCell(*note, cellWidth));
        std::vector<Flowing> joint = row;
        for (const CellBlocks& cell : besideCells)
          joint.push_back({&cell, 1, ContinuedHeading(cell.name, cellWidth), besideHeading.height});
        const double needed = RowHeight(joint);
        const double plain = RowHeight(row);
        const double room = gridBottom_ - y_;
        // Where the row alone would go whole to a fresh page, the joint row
        // may go there too.
        if (needed <= room || (plain > room && needed <= gridHeight && plain <= gridHeight &&
                               room < gridHeight * kRoomWorthFilling)) {
          row = std::move(joint);
          joined = true;
        }
      }

      while (!OverPageLimit()) {
        const double needed = RowHeight(row);
        if (needed == 0) break;
        const double room = gridBottom_ - y_;
        if (needed <= room) {
          if (joined) {
            for (ChartText text : besideHeading.texts) {
              Shift(text, kMargin + static_cast<double>(cells.size()) * cellWidth, y_);
              page_->texts.push_back(std::move(text));
            }
          }
          PlaceRowPart(*page_, row, cellWidth, y_, room, true);
          y_ += needed;
          break;
        }
        // A row that fits a fresh page goes there whole, unless this page
        // has much room left: then its cells fill it and go on over the page.
        if (needed <= gridHeight && y_ > kGridTop &&
            (joined || room < gridHeight * kRoomWorthFilling)) {
          nextPage();
          continue;
        }
        // As much of each cell as the page holds.
        if (!PlaceRowPart(*page_, row, cellWidth, y_, room, false) && y_ == kGridTop) {
          // Not even one block fits on a whole page.
          for (Flowing& flowing : row)
            if (flowing.cell != nullptr && flowing.next < flowing.cell->blocks.size()) {
              for (const ChartText& text : flowing.cell->blocks[flowing.next].texts)
                Unfitted(text.text);
              ++flowing.next;
            }
        }
        nextPage();
      }
    }
    return joined;
  }

  // The heading of a section that stands beside the last row of the one
  // before, over the columns it takes.
  Block SideHeading(const std::string& title, double width) {
    Block block;
    const double lineHeight = kSectionSize * kLineSpacing;
    block.texts.push_back({{kPad, 0, width - kPad, lineHeight},
                           FitLine(title, width - kPad, kSectionSize, true),
                           kSectionSize,
                           true,
                           TextAlign::Left});
    block.height = lineHeight + 2;
    return block;
  }

  // The height the rest of a row takes: its tallest cell's.
  static double RowHeight(const std::vector<Flowing>& row) {
    double needed = 0;
    for (const Flowing& flowing : row)
      if (flowing.cell != nullptr) needed = std::max(needed, Remaining(flowing));
    return needed;
  }

  // Starts a section after another, its first row `firstRow` tall: on the
  // page under way when the heading and the row fit below what it holds,
  // else on a page of its own.
  void StartSection(const std::string& title, double firstRow) {
    Block heading = SectionHeading(title);
    if (y_ + heading.height + firstRow > gridBottom_) {
      page_ = &NewPage(title);
      y_ = kGridTop;
      return;
    }
    for (ChartText text : heading.texts) {
      Shift(text, kMargin, y_);
      page_->texts.push_back(std::move(text));
    }
    page_->frames.push_back({{kMargin, y_ + kSectionGap / 2, contentWidth_, 0}, true});
    y_ += heading.height;
  }

  // Places, for each cell of the row that has blocks left, its heading and
  // as many of its blocks as the room holds (all when `whole`). Gives
  // whether anything was placed; cells whose blocks all fit are done.
  bool PlaceRowPart(ChartPage& page, std::vector<Flowing>& row, double cellWidth, double y,
                    double room, bool whole) {
    struct Part {
      std::size_t column;
      const Block* heading;
      std::vector<const Block*> blocks;
      bool continued;
      double top;
    };
    std::vector<Part> parts;
    double height = 0;
    for (std::size_t c = 0; c < row.size(); ++c) {
      Flowing& flowing = row[c];
      if (flowing.cell == nullptr) continue;
      const std::vector<Block>& blocks = flowing.cell->blocks;
      Part part{c,
                flowing.next == 1 ? &blocks[0] : &flowing.continued,
                {},
                flowing.next != 1,
                flowing.top};
      double used = flowing.top + 2 * kPad + part.heading->height;
      std::size_t next = flowing.next;
      while (next < blocks.size() && (whole || used + blocks[next].height <= room)) {
        used += blocks[next].height;
        part.blocks.push_back(&blocks[next]);
        ++next;
      }
      // A heading alone is no use: the cell starts on the next page.
      const bool started = flowing.next == 1 && next == 1 && blocks.size() > 1;
      if (started || (!whole && used > room)) continue;
      if (next == flowing.next && next < blocks.size()) continue;
      height = std::max(height, used);
      flowing.next = next;
      if (next >= blocks.size()) flowing.cell = nullptr;
      parts.push_back(std::move(part));
    }
    for (const Part& part : parts) {
      if (part.continued) ++continuations_;
      PlaceCell(page, *part.heading, part.blocks,
                kMargin + static_cast<double>(part.column) * cellWidth, y + part.top, cellWidth,
                height - part.top);
    }
    return !parts.empty();
  }

  // The sections one after the other: the octaves of an octave chart, the
  // sections of a chart of chosen notes (a piece's notes, then its trills).
  void LaySections(const std::vector<ChartNote>& notes) {
    std::vector<std::pair<std::string, std::vector<const ChartNote*>>> sections;
    std::size_t i = 0;
    if (!options_.notes.empty()) {
      do {
        const std::string name = i < notes.size() ? notes[i].section : std::string();
        std::vector<const ChartNote*> section;
        for (; i < notes.size() && notes[i].section == name; ++i) section.push_back(&notes[i]);
        sections.emplace_back(name.empty() ? "Chosen notes" : name, std::move(section));
      } while (i < notes.size());
    }
    while (i < notes.size()) {
      const int octave = notes[i].octave;
      std::vector<const ChartNote*> section;
      for (; i < notes.size() && notes[i].octave == octave; ++i) section.push_back(&notes[i]);
      sections.emplace_back("Octave " + std::to_string(octave + 1), std::move(section));
    }
    for (std::size_t s = 0; s < sections.size() && !OverPageLimit(); ++s) {
      const bool last = s + 1 == sections.size();
      static const std::vector<const ChartNote*> kNone;
      if (LayFlow(sections[s].second, sections[s].first, last ? kNone : sections[s + 1].second,
                  last ? std::string() : sections[s + 1].first))
        ++s;
    }
  }

  // --- The overview -------------------------------------------------------

  // An overview row's staff across the page at (x, y): the staff picture, or
  // the custom staff's picture file (kept to the staff's place) or text.
  void AddRowStaff(ChartPage& page, const ShownStaff& staff, double x, double y, double scale) {
    if (!staff.custom) {
      page.pictures.push_back({staff.pictureId, x, y, scale, false, {}});
      return;
    }
    const ChartRect place{x, y, ids::kStaffWidth * scale, ids::kStaffHeight * scale};
    std::vector<ChartText> texts = StaffTexts(staff.text, place, kOverviewStaffTextSize);
    if (TextsBottom(texts) > place.Bottom() + 0.01) {
      Unfitted(staff.text);
      const double lineHeight = kOverviewStaffTextSize * kLineSpacing;
      texts.resize(static_cast<std::size_t>(place.height / lineHeight));
    }
    if (staff.HasPictureFile()) {
      page.imageFiles.push_back(
          {staff.picturePath, {{x, y, scale, true, place}}, std::move(texts)});
      return;
    }
    for (ChartText& text : texts) page.texts.push_back(std::move(text));
  }

  void LayOverview(const std::vector<ChartNote>& notes) {
    ChartPage& page = NewPage("Overview: the standard fingering of every note");
    const double rowHeight = (gridBottom_ - kGridTop) / 3;
    const double cellWidth = contentWidth_ / kNotesPerRow;
    const double staffScale = contentWidth_ / ids::kStaffWidth;
    const double staffHeight = ids::kStaffHeight * staffScale;
    const double titleHeight = kOverviewRowTitleSize * kLineSpacing + 2;
    const double nameHeight = kOverviewNameSize * kLineSpacing + 1;
    const double labelHeight = kLabelSize * kLineSpacing;
    const double scale = std::min(
        {1.2,
         (rowHeight - titleHeight - staffHeight - nameHeight - labelHeight - kPad) / kPictureHeight,
         (cellWidth - kPad) / kPictureWidth});
    doc_.pictureScale = scale;

    for (std::size_t i = 0; i < notes.size(); ++i) {
      const ChartNote& note = notes[i];
      const int row = static_cast<int>(i) / kNotesPerRow;
      const int column = static_cast<int>(i) % kNotesPerRow;
      const double top = kGridTop + row * rowHeight;
      if (column == 0) {
        page.texts.push_back({{kMargin, top, contentWidth_, titleHeight},
                              "Octave " + std::to_string(note.octave + 1),
                              kOverviewRowTitleSize,
                              true,
                              TextAlign::Left});
        AddRowStaff(page, note.staff, kMargin, top + titleHeight, staffScale);
      }
      const double x = kMargin + column * cellWidth;
      double y = top + titleHeight + staffHeight;
      const ChartRect cell{x, y, cellWidth, nameHeight + kPictureHeight * scale + labelHeight};
      page.texts.push_back({{x, y, cellWidth, nameHeight},
                            FitLine(note.name, cellWidth, kOverviewNameSize, true),
                            kOverviewNameSize,
                            true,
                            TextAlign::Centre});
      y += nameHeight;
      const double pictureX = x + (cellWidth - kPictureWidth * scale) / 2 - kPictureLeft * scale;
      if (!note.fingerings.empty()) {
        const ChartFingering& standard = note.fingerings.front();
        for (const PiecePlacement& piece : standard.pieces)
          page.pictures.push_back(
              {piece.pieceId, pictureX + piece.x * scale, y + piece.y * scale, scale, true, cell});
        if (!standard.marker.empty())
          page.texts.push_back({{x, y + kPictureHeight * scale + 1, cellWidth, labelHeight},
                                standard.marker,
                                kLabelSize,
                                false,
                                TextAlign::Centre});
      } else {
        // A column without a fingering says so.
        const double lineHeight = kOverviewNoteSize * kLineSpacing;
        double lineY = y + 2 * lineHeight;
        for (const std::string& line :
             WrapText("no fingering", cellWidth - 2, kOverviewNoteSize, false, measure_)) {
          page.texts.push_back({{x + 1, lineY, cellWidth - 2, lineHeight},
                                line,
                                kOverviewNoteSize,
                                false,
                                TextAlign::Centre});
          lineY += lineHeight;
        }
      }
      page.cells.push_back(cell);
    }
  }

  static constexpr int kNotesPerRow = 12;

  const ChartTitles& titles_;
  const ChartOptions& options_;
  const TextMeasure& measure_;
  const Sizes sizes_;
  // A layout that needs more pages than this is of no use: it stops early.
  std::size_t pageLimit_ = std::numeric_limits<std::size_t>::max();
  // How many times a cell went on under a "(continued)" heading.
  std::size_t continuations_ = 0;
  ChartDocument doc_;
  Block key_;
  std::vector<std::string> captionLines_;
  double captionSize_ = kCaptionSize;
  double contentWidth_ = 0;
  double footerTop_ = 0;
  double gridBottom_ = 0;
  double keyTop_ = 0;
  // Where the flow of cells stands: the page it fills and how far down.
  ChartPage* page_ = nullptr;
  double y_ = 0;
};

}  // namespace

ChartDocument LayoutChart(const std::vector<ChartNote>& notes, const ChartTitles& titles,
                          const ChartOptions& options, const TextMeasure& measure) {
  if (options.scope == kChartOverview && options.notes.empty()) {
    // The key's recorder as large as the overview's pictures: the smallest
    // key scale that is (a larger key leaves the pictures less room).
    ChartDocument doc;
    for (double keyScale = kSmallestOverviewKeyScale;; keyScale += 0.05) {
      doc = Layouter(titles, options, measure, Sizes{kSmallestScale, 4, keyScale}).Run(notes);
      if (doc.pictureScale <= keyScale + 1e-9 || keyScale >= kLargestKeyScale) return doc;
    }
  }
  // One size for the whole chart: the largest pictures that need no more
  // pages than the smallest and split no more cells over rows or pages, the
  // cells as wide as suits them (never narrower than a picture).
  const double pictureWidth = options.holeNumbers ? kNumberedWidth : kPictureWidth;
  const double contentWidth = PaperSizeOf(options.paper).widthPoints - 2 * kMargin;
  std::size_t fewest = 0;
  std::size_t fewestSplits = 0;
  const auto layOut = [&](double scale) -> std::optional<ChartDocument> {
    for (int columns : kColumnChoices) {
      if (pictureWidth * scale + 2 * kPad > contentWidth / columns) continue;
      Layouter layouter(titles, options, measure,
                        Sizes{scale, columns, std::min(scale, kLargestKeyScale)});
      layouter.LimitPages(fewest);
      ChartDocument doc = layouter.Run(notes);
      if (doc.pages.size() <= fewest && layouter.Continuations() <= fewestSplits) return doc;
    }
    return std::nullopt;
  };
  std::optional<ChartDocument> best;
  for (int columns : kColumnChoices) {
    Layouter layouter(titles, options, measure, Sizes{kSmallestScale, columns});
    ChartDocument doc = layouter.Run(notes);
    if (!best || doc.pages.size() < fewest) {
      fewest = doc.pages.size();
      fewestSplits = layouter.Continuations();
      best = std::move(doc);
    }
  }
  // Larger pictures need more room: once a scale needs more pages, no
  // larger one is tried; the step that failed is halved a few times.
  double fitted = kSmallestScale;
  while (fitted < kLargestScale) {
    const double larger = std::min(kLargestScale, fitted * kScaleStep);
    if (std::optional<ChartDocument> doc = layOut(larger)) {
      best = std::move(doc);
      fitted = larger;
      continue;
    }
    double tooLarge = larger;
    for (int i = 0; i < kScaleRefinements; ++i) {
      const double middle = (fitted + tooLarge) / 2;
      if (std::optional<ChartDocument> doc = layOut(middle)) {
        best = std::move(doc);
        fitted = middle;
      } else {
        tooLarge = middle;
      }
    }
    break;
  }
  return std::move(*best);
}

}  // namespace holvinde
