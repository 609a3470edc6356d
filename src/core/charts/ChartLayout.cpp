#include "core/charts/ChartLayout.h"

#include <algorithm>
#include <array>

#include "core/charts/TextWrap.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/StaffPictureChoice.h"

namespace holvinde {

namespace {

constexpr double kMargin = 36;
constexpr double kPad = 4;
constexpr double kPictureWidth = 2 * ids::kPieceWidth;    // thumb and hole column
constexpr double kPictureHeight = 8 * ids::kPieceHeight;  // holes 1 to 7 and the bell

// The header: caption and instrument on one line, the page's title below.
constexpr double kCaptionSize = 13;
constexpr double kTitleSize = 10;
constexpr double kHeaderHeight = 40;
// The footer line and the key above it.
constexpr double kFooterSize = 8;
constexpr double kFooterHeight = 14;
constexpr double kKeyHeight = 46;
constexpr double kKeyTextSize = 6.5;

// Octave pages: four cells a row.
constexpr int kColumns = 4;
constexpr double kNameSize = 11;
constexpr double kStaffScale = 0.62;
// A custom staff's text in place of a cell's staff strip.
constexpr double kCellStaffTextSize = 6;
// Sizes of pictures and texts, largest first: an octave takes the first
// that puts it on one page.
struct Density {
  double fingeringScale;
  double textSize;
};
constexpr std::array<Density, 7> kDensities = {
    {{0.55, 6.5}, {0.5, 6}, {0.46, 5.6}, {0.43, 5.3}, {0.4, 5}, {0.38, 4.8}, {0.36, 4.6}}};
constexpr double kFingeringGap = 6;
constexpr double kLabelSize = 7;
constexpr double kSmallestTextSize = 4.5;
constexpr double kLineSpacing = 1.2;

// The overview: twelve cells a row under the octave's staff.
constexpr double kOverviewRowTitleSize = 9;
constexpr double kOverviewNameSize = 7;
// A custom staff's text in place of a row's staff.
constexpr double kOverviewStaffTextSize = 9;
// The staff pictures' clef stands left of the first measure's note, in
// pixels 0 to 17; the octave cells show it with the note's own measure.
constexpr double kClefWidth = 18;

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

class Layouter {
 public:
  Layouter(const ChartTitles& titles, const ChartOptions& options, const TextMeasure& measure)
      : titles_(titles), options_(options), measure_(measure) {
    const PaperSize paper = PaperSizeOf(options.paper);
    doc_.width = paper.widthPoints;
    doc_.height = paper.heightPoints;
    contentWidth_ = doc_.width - 2 * kMargin;
    gridTop_ = kMargin + kHeaderHeight + 6;
    keyTop_ = doc_.height - kMargin - kFooterHeight - kKeyHeight;
    gridBottom_ = keyTop_ - 6;
  }

  ChartDocument Run(const std::vector<ChartNote>& notes) {
    if (options_.scope == kChartOverview)
      LayOverview(notes);
    else
      LayOctaves(notes);
    if (doc_.pages.empty()) NewPage("");
    AddFooters();
    return std::move(doc_);
  }

 private:
  ChartPage& NewPage(const std::string& title) {
    doc_.pages.emplace_back();
    ChartPage& page = doc_.pages.back();
    const double width = contentWidth_;
    page.texts.push_back({{kMargin, kMargin, width * 0.6, kCaptionSize * kLineSpacing},
                          Fit(titles_.caption, width * 0.6, kCaptionSize, true),
                          kCaptionSize,
                          true,
                          TextAlign::Left});
    page.texts.push_back({{kMargin + width * 0.6, kMargin + 2, width * 0.4, 11 * kLineSpacing},
                          titles_.instrument,
                          11,
                          false,
                          TextAlign::Right});
    page.texts.push_back({{kMargin, kMargin + 19, width, kTitleSize * kLineSpacing},
                          title,
                          kTitleSize,
                          false,
                          TextAlign::Left});
    page.frames.push_back({{kMargin, kMargin + kHeaderHeight - 4, width, 0}, true});
    AddKey(page);
    return page;
  }

  // A single line that must not run over its box: cut with "..." if needed.
  std::string Fit(const std::string& text, double width, double size, bool bold) const {
    if (measure_.Width(text, size, bold) <= width) return text;
    const std::vector<std::string> lines = WrapText(text, width, size, bold, measure_);
    return CutWithEllipsis(lines.empty() ? std::string() : lines.front(), width, size, bold);
  }

  // The line shortened until it fits with "..." after it.
  std::string CutWithEllipsis(std::string line, double width, double size, bool bold) const {
    while (!line.empty() && measure_.Width(line + "...", size, bold) > width) line.pop_back();
    // Never leave half a UTF-8 character behind.
    while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80)
      line.pop_back();
    if (!line.empty() && static_cast<unsigned char>(line.back()) >= 0xC0) line.pop_back();
    return line + "...";
  }

  void AddKey(ChartPage& page) {
    page.frames.push_back({{kMargin, keyTop_, contentWidth_, kKeyHeight}, false});
    const double step = contentWidth_ / static_cast<double>(kKeyPieces.size());
    const double textWidth = step - ids::kPieceWidth - 2 * kPad;
    for (std::size_t i = 0; i < kKeyPieces.size(); ++i) {
      const double x = kMargin + kPad + step * static_cast<double>(i);
      page.pictures.push_back({kKeyPieces[i].pieceId, x, keyTop_ + kPad, 1.0, false, {}});
      page.texts.push_back(
          {{x + ids::kPieceWidth + 3, keyTop_ + kPad + 4, textWidth, kKeyTextSize * kLineSpacing},
           Fit(kKeyPieces[i].text, textWidth, kKeyTextSize, false),
           kKeyTextSize,
           false,
           TextAlign::Left});
    }
    const std::string markers =
        options_.scope == kChartOverview
            ? "^ / v  note obtained with trill fingers UP / DOWN"
            : "^ / v  note obtained with trill fingers UP / DOWN     S  standard fingering     "
              "1, 2 ...  alternates";
    page.texts.push_back({{kMargin + kPad, keyTop_ + kPad + 22, contentWidth_ - 2 * kPad,
                           kKeyTextSize * kLineSpacing},
                          Fit(markers, contentWidth_ - 2 * kPad, kKeyTextSize, false),
                          kKeyTextSize,
                          false,
                          TextAlign::Left});
  }

  void AddFooters() {
    const std::string total = std::to_string(doc_.pages.size());
    for (std::size_t i = 0; i < doc_.pages.size(); ++i)
      doc_.pages[i].texts.push_back({{kMargin, doc_.height - kMargin - kFooterSize * kLineSpacing,
                                      contentWidth_, kFooterSize * kLineSpacing},
                                     "Page " + std::to_string(i + 1) + " of " + total,
                                     kFooterSize,
                                     false,
                                     TextAlign::Centre});
  }

  // --- Octave pages -------------------------------------------------------

  // A note's cell at the top-left corner (0, 0), to be moved into place.
  struct Cell {
    std::vector<ChartText> texts;
    std::vector<ChartPicture> pictures;
    std::vector<ChartImageFile> imageFiles;
    double height = 0;
  };

  Cell LayCell(const ChartNote& note, double width, double fingeringScale, double textSize) const {
    Cell cell;
    const double staffWidth = (kClefWidth + kStaffMeasureWidth) * kStaffScale;
    const double staffHeight = ids::kStaffHeight * kStaffScale;
    const double nameWidth = width - 2 * kPad - staffWidth - kPad;
    std::string name = Fit(note.name, nameWidth, kNameSize, true);
    const double nameRight = kPad + measure_.Width(name, kNameSize, true);
    cell.texts.push_back({{kPad, kPad, nameWidth, kNameSize * kLineSpacing},
                          std::move(name),
                          kNameSize,
                          true,
                          TextAlign::Left});
    AddStaffStrip(cell, note, nameRight + kPad, width - kPad, kPad, kStaffScale);
    double y = kPad + std::max(kNameSize * kLineSpacing, staffHeight) + kPad;

    const double pictureWidth = kPictureWidth * fingeringScale;
    const double pictureHeight = kPictureHeight * fingeringScale;
    const int perRow = std::max(
        1, static_cast<int>((width - 2 * kPad + kFingeringGap) / (pictureWidth + kFingeringGap)));
    const double labelHeight = kLabelSize * kLineSpacing;
    for (std::size_t i = 0; i < note.fingerings.size(); ++i) {
      const ChartFingering& fingering = note.fingerings[i];
      const int column = static_cast<int>(i) % perRow;
      if (i > 0 && column == 0) y += pictureHeight + labelHeight + kPad;
      const double x = kPad + column * (pictureWidth + kFingeringGap);
      for (const PiecePlacement& piece : fingering.pieces)
        cell.pictures.push_back({piece.pieceId,
                                 x + piece.x * fingeringScale,
                                 y + piece.y * fingeringScale,
                                 fingeringScale,
                                 false,
                                 {}});
      std::string label = fingering.label;
      if (!fingering.marker.empty()) label += " " + fingering.marker;
      cell.texts.push_back({{x - kFingeringGap / 2, y + pictureHeight + 1,
                             pictureWidth + kFingeringGap, labelHeight},
                            label,
                            kLabelSize,
                            fingering.label == "S",
                            TextAlign::Centre});
    }
    if (!note.fingerings.empty()) y += pictureHeight + labelHeight + kPad;

    // Texts: each fingering's own, then the note's messages.
    std::vector<std::string> paragraphs;
    for (const ChartFingering& fingering : note.fingerings) {
      std::string text = fingering.text;
      if (fingering.shade) text = text.empty() ? "(shade windway)" : text + " (shade windway)";
      if (!text.empty()) paragraphs.push_back(fingering.label + ": " + text);
    }
    for (const std::string& message : note.messages) paragraphs.push_back(message);
    const double lineHeight = textSize * kLineSpacing;
    for (const std::string& paragraph : paragraphs) {
      for (const std::string& line :
           WrapText(paragraph, width - 2 * kPad, textSize, false, measure_)) {
        cell.texts.push_back(
            {{kPad, y, width - 2 * kPad, lineHeight}, line, textSize, false, TextAlign::Left});
        y += lineHeight;
      }
      y += lineHeight * 0.3;
    }
    cell.height = y + kPad;
    return cell;
  }

  // A custom staff's text in the rect: wrapped to its width and centred, as
  // many lines as the rect holds (the last cut short with "..." when more
  // would follow). A blank text gives none.
  std::vector<ChartText> StaffTexts(const std::string& text, const ChartRect& rect,
                                    double size) const {
    std::vector<ChartText> texts;
    if (text.find_first_not_of(' ') == std::string::npos) return texts;
    std::vector<std::string> lines = WrapText(text, rect.width, size, false, measure_);
    const double lineHeight = size * kLineSpacing;
    const auto room = static_cast<std::size_t>(std::max(1.0, rect.height / lineHeight));
    if (lines.size() > room) {
      lines.resize(room);
      lines.back() = CutWithEllipsis(lines.back(), rect.width, size, false);
    }
    double y = rect.y + (rect.height - static_cast<double>(lines.size()) * lineHeight) / 2;
    for (std::string& line : lines) {
      texts.push_back(
          {{rect.x, y, rect.width, lineHeight}, std::move(line), size, false, TextAlign::Centre});
      y += lineHeight;
    }
    return texts;
  }

  // The note on its staff, right-aligned to `right`: the clef strip of the
  // staff picture and the note's measure beside it (the first measure holds
  // the clef already). A custom staff's picture file shows the same way; its
  // text stands in the strip's place instead, from `textLeft` on, when there
  // is no picture or the picture cannot be loaded.
  void AddStaffStrip(Cell& cell, const ChartNote& note, double textLeft, double right, double y,
                     double scale) const {
    const ShownStaff& staff = note.staff;
    const double height = ids::kStaffHeight * scale;
    const ChartRect textPlace{textLeft, y, right - textLeft, height};
    if (staff.custom && !staff.HasPictureFile()) {
      for (ChartText& text : StaffTexts(staff.text, textPlace, kCellStaffTextSize))
        cell.texts.push_back(std::move(text));
      return;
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
      cell.imageFiles.push_back({staff.picturePath, std::move(parts),
                                 StaffTexts(staff.text, textPlace, kCellStaffTextSize)});
      return;
    }
    for (const ChartImagePart& part : parts)
      cell.pictures.push_back({staff.pictureId, part.x, part.y, part.scale, true, part.clip});
  }

  // An overview row's staff across the page at (x, y): the staff picture, or
  // the custom staff's picture file (kept to the staff's place) or text.
  void AddRowStaff(ChartPage& page, const ShownStaff& staff, double x, double y,
                   double scale) const {
    if (!staff.custom) {
      page.pictures.push_back({staff.pictureId, x, y, scale, false, {}});
      return;
    }
    const ChartRect place{x, y, ids::kStaffWidth * scale, ids::kStaffHeight * scale};
    std::vector<ChartText> texts = StaffTexts(staff.text, place, kOverviewStaffTextSize);
    if (staff.HasPictureFile()) {
      page.imageFiles.push_back(
          {staff.picturePath, {{x, y, scale, true, place}}, std::move(texts)});
      return;
    }
    for (ChartText& text : texts) page.texts.push_back(std::move(text));
  }

  static void PlaceCell(ChartPage& page, const Cell& cell, double x, double y, double width,
                        double height) {
    for (ChartText text : cell.texts) {
      text.box.x += x;
      text.box.y += y;
      page.texts.push_back(std::move(text));
    }
    for (ChartPicture picture : cell.pictures) {
      picture.x += x;
      picture.y += y;
      picture.clip.x += x;
      picture.clip.y += y;
      page.pictures.push_back(picture);
    }
    for (ChartImageFile file : cell.imageFiles) {
      for (ChartImagePart& part : file.parts) {
        part.x += x;
        part.y += y;
        part.clip.x += x;
        part.clip.y += y;
      }
      for (ChartText& text : file.fallback) {
        text.box.x += x;
        text.box.y += y;
      }
      page.imageFiles.push_back(std::move(file));
    }
    page.frames.push_back({{x, y, width, height}, false});
    page.cells.push_back({x, y, width, height});
  }

  struct Row {
    std::vector<Cell> cells;
    double height = 0;
  };

  // The rows of one octave's notes at a density. A row taller than a whole
  // page sets its texts smaller until it fits.
  std::vector<Row> LayRows(const std::vector<const ChartNote*>& notes, const Density& density,
                           double cellWidth, double gridHeight) const {
    std::vector<Row> rows;
    for (std::size_t i = 0; i < notes.size(); i += kColumns) {
      const std::size_t end = std::min(notes.size(), i + kColumns);
      double textSize = density.textSize;
      Row row;
      for (;;) {
        row = Row{};
        for (std::size_t n = i; n < end; ++n) {
          row.cells.push_back(LayCell(*notes[n], cellWidth, density.fingeringScale, textSize));
          row.height = std::max(row.height, row.cells.back().height);
        }
        if (row.height <= gridHeight || textSize <= kSmallestTextSize) break;
        textSize = std::max(kSmallestTextSize, textSize - 0.5);
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }

  void LayOctaves(const std::vector<ChartNote>& notes) {
    const double cellWidth = contentWidth_ / kColumns;
    const double gridHeight = gridBottom_ - gridTop_;
    std::size_t i = 0;
    while (i < notes.size()) {
      const int octave = notes[i].octave;
      std::vector<const ChartNote*> octaveNotes;
      for (; i < notes.size() && notes[i].octave == octave; ++i) octaveNotes.push_back(&notes[i]);

      std::vector<Row> rows;
      for (const Density& density : kDensities) {
        rows = LayRows(octaveNotes, density, cellWidth, gridHeight);
        double total = 0;
        for (const Row& row : rows) total += row.height;
        if (total <= gridHeight) break;
      }

      const std::string title = "Octave " + std::to_string(octave + 1);
      ChartPage* page = &NewPage(title);
      double y = gridTop_;
      for (const Row& row : rows) {
        if (y + row.height > gridBottom_ && y > gridTop_) {
          page = &NewPage(title + " (continued)");
          y = gridTop_;
        }
        for (std::size_t c = 0; c < row.cells.size(); ++c)
          PlaceCell(*page, row.cells[c], kMargin + static_cast<double>(c) * cellWidth, y, cellWidth,
                    row.height);
        y += row.height;
      }
    }
  }

  // --- The overview -------------------------------------------------------

  void LayOverview(const std::vector<ChartNote>& notes) {
    ChartPage& page = NewPage("Overview: the standard fingering of every note");
    const double rowHeight = (gridBottom_ - gridTop_) / 3;
    const double cellWidth = contentWidth_ / kNotesPerRow;
    const double staffScale = contentWidth_ / ids::kStaffWidth;
    const double staffHeight = ids::kStaffHeight * staffScale;
    const double titleHeight = kOverviewRowTitleSize * kLineSpacing + 2;
    const double nameHeight = kOverviewNameSize * kLineSpacing + 1;
    const double labelHeight = kLabelSize * kLineSpacing;
    const double scale = std::min(
        {0.95,
         (rowHeight - titleHeight - staffHeight - nameHeight - labelHeight - kPad) / kPictureHeight,
         (cellWidth - kPad) / kPictureWidth});

    for (std::size_t i = 0; i < notes.size(); ++i) {
      const ChartNote& note = notes[i];
      const int row = static_cast<int>(i) / kNotesPerRow;
      const int column = static_cast<int>(i) % kNotesPerRow;
      const double top = gridTop_ + row * rowHeight;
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
      page.texts.push_back({{x, y, cellWidth, nameHeight},
                            Fit(note.name, cellWidth, kOverviewNameSize, true),
                            kOverviewNameSize,
                            true,
                            TextAlign::Centre});
      y += nameHeight;
      const double pictureX = x + (cellWidth - kPictureWidth * scale) / 2;
      if (!note.fingerings.empty()) {
        const ChartFingering& standard = note.fingerings.front();
        for (const PiecePlacement& piece : standard.pieces)
          page.pictures.push_back(
              {piece.pieceId, pictureX + piece.x * scale, y + piece.y * scale, scale, false, {}});
        if (!standard.marker.empty())
          page.texts.push_back({{x, y + kPictureHeight * scale + 1, cellWidth, labelHeight},
                                standard.marker,
                                kLabelSize,
                                false,
                                TextAlign::Centre});
      }
      page.cells.push_back({x, top + titleHeight + staffHeight, cellWidth,
                            nameHeight + kPictureHeight * scale + labelHeight});
    }
  }

  static constexpr int kNotesPerRow = 12;

  const ChartTitles& titles_;
  const ChartOptions& options_;
  const TextMeasure& measure_;
  ChartDocument doc_;
  double contentWidth_ = 0;
  double gridTop_ = 0;
  double gridBottom_ = 0;
  double keyTop_ = 0;
};

}  // namespace

ChartDocument LayoutChart(const std::vector<ChartNote>& notes, const ChartTitles& titles,
                          const ChartOptions& options, const TextMeasure& measure) {
  return Layouter(titles, options, measure).Run(notes);
}

}  // namespace holvinde
