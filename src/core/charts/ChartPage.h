#pragma once

#include <string>
#include <vector>

namespace holvinde {

// A chart page as positioned items, in points from the page's top-left
// corner. The painter draws exactly these; all decisions are made before.
struct ChartRect {
  double x = 0, y = 0, width = 0, height = 0;
  double Bottom() const { return y + height; }
  double Right() const { return x + width; }
};

enum class TextAlign { Left, Centre, Right };

// One line of text; `box` is the line's box, its top at the text's ascent.
struct ChartText {
  ChartRect box;
  std::string text;  // UTF-8
  double pointSize = 9;
  bool bold = false;
  TextAlign align = TextAlign::Left;
};

// A picture resource (a piece or a staff) at a scale, its top-left corner at
// (x, y); with a clip, only that part of the page shows it. A turned picture
// lies on its side, turned a quarter anticlockwise about that corner: its
// top edge runs up from (x, y) and its left edge right, so the picture
// covers from x to x + height * scale and from y - width * scale to y.
struct ChartPicture {
  int bitmapId = 0;
  double x = 0, y = 0;
  double scale = 1;
  bool clipped = false;
  ChartRect clip;
  bool turned = false;
};

// Where a picture file shows: its top-left corner at (x, y) at a scale, one
// image pixel a picture pixel; with a clip, only that part of the page.
struct ChartImagePart {
  double x = 0, y = 0;
  double scale = 1;
  bool clipped = false;
  ChartRect clip;
};

// A picture file that the fingering file names (a custom staff), shown at
// each of its parts; when it cannot be loaded as an image, the fallback
// texts are drawn in its place.
struct ChartImageFile {
  std::string path;
  std::vector<ChartImagePart> parts;
  std::vector<ChartText> fallback;
};

// A thin line or an outlined box.
struct ChartFrame {
  ChartRect rect;
  bool line = false;  // a horizontal line along the rect's top
};

struct ChartPage {
  std::vector<ChartText> texts;
  std::vector<ChartPicture> pictures;
  std::vector<ChartFrame> frames;
  std::vector<ChartImageFile> imageFiles;
  // The note cells, for checks that nothing runs over a page or a cell.
  std::vector<ChartRect> cells;
};

struct ChartDocument {
  double width = 0, height = 0;  // the page, in points
  std::vector<ChartPage> pages;
  // Texts that could not be shown whole (a caption longer than two lines
  // at the smallest size, a text taller than a page): a chart with any is
  // not written.
  std::vector<std::string> unfitted;
  // The scale of the fingering pictures on the octave pages, one for the
  // whole chart (the overview's own on an overview).
  double pictureScale = 0;
};

}  // namespace holvinde
