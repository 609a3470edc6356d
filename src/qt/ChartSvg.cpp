/*
 * Writes a laid-out chart as SVG text built from plain strings. SvgWriter walks the pages in order
 * and appends their drawing to body_. Each picture, clip rectangle, embedded PNG and the hatch
 * pattern is described once in defs_ and kept in a map, so later uses only refer to its id. Write
 * runs the page loop before it builds the header, because the defs and the total height are known
 * only after every page is written. ChartSvg makes one writer per call and returns its text as
 * bytes.
 */
#include "qt/ChartSvg.h"

#include <QBuffer>
#include <QImage>
#include <cstdio>
#include <map>
#include <set>
#include <string_view>
#include <tuple>

#include "core/charts/ChartColors.h"
#include "core/resources/VectorPicture.h"
#include "qt/ChartPainter.h"
#include "qt/PicturePainter.h"

namespace holvinde {

namespace {

// The vertical space between stacked pages, in points.
constexpr double kPageGap = 12;
// 72 points per inch over 25.4 millimetres per inch, about 2.835; sizes in points divided by it
// give the millimetre width and height.
constexpr double kPointsPerMillimetre = 72 / 25.4;

// A number as short as it can be written to a hundredth (a thousandth for
// scales): "12", "12.5", "0.625".
std::string Number(double value, int decimals = 2) {
  char buffer[48];
  // Fixed decimals first, so 12.5 with two decimals becomes "12.50" and is then trimmed to "12.5".
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  // Zeros are trimmed only after a decimal point, so an integer text such as "120" keeps its zero.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // A tiny negative such as -0.001 prints as "-0.00", which trims to "-0".
  if (text == "-0") text = "0";
  return text;
}

// Red sits in bits 16-23, green in 8-15 and blue in 0-7, so 0x336699 gives "#336699"; eight bytes
// hold '#', six digits and the terminator.
std::string Hex(Rgb colour) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x",
                static_cast<unsigned>((colour >> 16) & 0xFF),
                static_cast<unsigned>((colour >> 8) & 0xFF), static_cast<unsigned>(colour & 0xFF));
  return buffer;
}

// UTF-8 text as XML character data: markup characters escaped, and the
// control characters XML does not allow left out.
std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Works byte by byte: every byte of a multi-byte UTF-8 sequence is 0x80 or above, so it passes
  // through unchanged.
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        // Bytes below 0x20 are dropped, newline and carriage return included; only tab is kept.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out += c;
    }
  }
  return out;
}

// Absolute path commands with coordinates to three decimals, matching the precision of the shapes'
// other attributes.
std::string PathData(const VectorPath& path) {
  std::string d;
  for (const PathElement& e : path.Elements()) {
    switch (e.kind) {
      case PathElement::Kind::MoveTo:
        d += "M" + Number(e.to.x, 3) + " " + Number(e.to.y, 3);
        break;
      case PathElement::Kind::LineTo:
        d += "L" + Number(e.to.x, 3) + " " + Number(e.to.y, 3);
        break;
      case PathElement::Kind::CubicTo:
        d += "C" + Number(e.control1.x, 3) + " " + Number(e.control1.y, 3) + " " +
             Number(e.control2.x, 3) + " " + Number(e.control2.y, 3) + " " + Number(e.to.x, 3) +
             " " + Number(e.to.y, 3);
        break;
      case PathElement::Kind::Close:
        d += "Z";
        break;
    }
  }
  return d;
}

class SvgWriter {
 public:
  SvgWriter(const ChartDocument& document, ChartColors colors)
      : document_(document), colors_(colors) {}

  std::string Write(const std::string& title) {
    // Pages first: they fill body_ and defs_, which the header and <defs> below need.
    for (std::size_t i = 0; i < document_.pages.size(); ++i) WritePage(i);
    const double pages = static_cast<double>(document_.pages.size());
    // Two pages 842 high give 842 * 2 + 12 = 1696.
    const double height = document_.height * pages + kPageGap * (pages - 1);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The viewBox is in points and width/height in millimetres, so one user unit is one point at
    // the page's physical size.
    svg +=
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "version=\"1.1\" width=\"" +
        Number(document_.width / kPointsPerMillimetre) + "mm\" height=\"" +
        Number(height / kPointsPerMillimetre) + "mm\" viewBox=\"0 0 " + Number(document_.width) +
        " " + Number(height) + "\" xml:space=\"preserve\">\n";
    svg += "<title>" + Escape(title) + "</title>\n<defs>\n" + defs_ + "</defs>\n";
    // Preserved white space, no kerning and no ligatures, so a browser's text widths are
    // per-character sums, the same widths QtTextMeasure gives for alignment.
    svg +=
        "<g font-family=\"DejaVu Sans\" "
        "style=\"white-space:pre;font-kerning:none;font-variant-ligatures:none\">\n" +
        body_ + "</g>\n</svg>\n";
    return svg;
  }

 private:
  // Colours that print as hatch use the shared pattern; all others are mapped through PrintedColor
  // into the chart's scheme.
  std::string Fill(Rgb colour) {
    if (PrintedAsHatch(colour, colors_)) {
      // The pattern is appended to defs_ once, on the first hatched fill.
      if (!hatch_) {
        // Dark where (x + y) % 3 is 0, in picture pixels, as the PDF's
        // hatch brush.
        defs_ +=
            "<pattern id=\"hatch\" patternUnits=\"userSpaceOnUse\" width=\"3\" height=\"3\">"
            "<rect width=\"3\" height=\"3\" fill=\"#fff\"/><rect width=\"1\" height=\"1\"/>"
            "<rect x=\"2\" y=\"1\" width=\"1\" height=\"1\"/>"
            "<rect x=\"1\" y=\"2\" width=\"1\" height=\"1\"/></pattern>\n";
        hatch_ = true;
      }
      return "url(#hatch)";
    }
    return Hex(PrintedColor(colour, colors_));
  }

  // The picture's id in <defs>, described there on first use; empty for a
  // picture the program does not have.
  std::string PictureRef(int bitmapId) {
    // Failed loads are cached too, with an empty id, so a missing picture is looked up only once.
    const auto known = pictures_.find(bitmapId);
    if (known != pictures_.end()) return known->second;
    const auto picture = LoadVectorPicture(bitmapId);
    std::string id;
    if (picture) {
      id = "p" + std::to_string(bitmapId);
      std::string group = "<g id=\"" + id + "\">";
      // An opaque picture gets a background rectangle of its full size beneath its shapes.
      if (!picture->transparentBackground)
        group += "<rect width=\"" + Number(picture->width) + "\" height=\"" +
                 Number(picture->height) + "\" fill=\"" + Fill(picture->background) + "\"/>";
      int clips = 0;
      for (const VectorShape& shape : picture->shapes) {
        std::string clip;
        if (shape.clip) {
          // Clip ids carry the picture's id ("p7c0", "p7c1"), so they cannot clash with other
          // pictures' clips or with ClipRef's "c<n>" ids.
          const std::string clipId = id + "c" + std::to_string(clips++);
          defs_ += "<clipPath id=\"" + clipId + "\"><rect x=\"" + Number(shape.clip->left, 3) +
                   "\" y=\"" + Number(shape.clip->top, 3) + "\" width=\"" +
                   Number(shape.clip->right - shape.clip->left, 3) + "\" height=\"" +
                   Number(shape.clip->bottom - shape.clip->top, 3) + "\"/></clipPath>\n";
          clip = " clip-path=\"url(#" + clipId + ")\"";
        }
        // Fill may add the hatch pattern to defs_ here, ahead of this picture's group.
        const std::string fill = Fill(shape.colour);
        switch (shape.kind) {
          case ShapeKind::Rectangle:
            group += "<rect x=\"" + Number(shape.box.left, 3) + "\" y=\"" +
                     Number(shape.box.top, 3) + "\" width=\"" +
                     Number(shape.box.right - shape.box.left, 3) + "\" height=\"" +
                     Number(shape.box.bottom - shape.box.top, 3) + "\" fill=\"" + fill + "\"" +
                     clip + "/>";
            break;
          case ShapeKind::Ellipse:
            group += "<ellipse cx=\"" + Number(shape.centre.x, 3) + "\" cy=\"" +
                     Number(shape.centre.y, 3) + "\" rx=\"" + Number(shape.radiusX, 3) +
                     "\" ry=\"" + Number(shape.radiusY, 3) + "\" fill=\"" + fill + "\"" + clip +
                     "/>";
            break;
          case ShapeKind::Path:
            // A positive stroke width draws the path as a rounded outline in the shape's colour;
            // otherwise it is filled.
            if (shape.strokeWidth > 0)
              group += "<path d=\"" + PathData(shape.path) + "\" fill=\"none\" stroke=\"" + fill +
                       "\" stroke-width=\"" + Number(shape.strokeWidth, 3) +
                       "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"" + clip + "/>";
            else
              group +=
                  "<path d=\"" + PathData(shape.path) + "\" fill=\"" + fill + "\"" + clip + "/>";
            break;
        }
      }
      group += "</g>\n";
      // The group is appended after its clip paths, so every clip it refers to is already defined.
      defs_ += group;
    }
    pictures_.emplace(bitmapId, id);
    return id;
  }

  // The id of a clip path of the rect (in page coordinates of the page at
  // `top`), one per distinct rect.
  std::string ClipRef(const ChartRect& rect) {
    // The key is the rounded text, so rectangles that agree to a hundredth share one clip path.
    const auto key =
        std::make_tuple(Number(rect.x), Number(rect.y), Number(rect.width), Number(rect.height));
    const auto known = clips_.find(key);
    if (known != clips_.end()) return known->second;
    // Ids run "c0", "c1", ... by the number of clips already made.
    const std::string id = "c" + std::to_string(clips_.size());
    defs_ += "<clipPath id=\"" + id + "\"><rect x=\"" + std::get<0>(key) + "\" y=\"" +
             std::get<1>(key) + "\" width=\"" + std::get<2>(key) + "\" height=\"" +
             std::get<3>(key) + "\"/></clipPath>\n";
    clips_.emplace(key, id);
    return id;
  }

  // The id of an embedded picture file; empty when it cannot be read.
  std::string ImageRef(const std::string& path, QSizeF& size) {
    const auto known = images_.find(path);
    if (known != images_.end()) {
      size = known->second.second;
      return known->second.first;
    }
    // Cached by path, failures included: a file that cannot be read is tried once and always
    // yields an empty id.
    const QImage image = LoadPictureFile(path);
    std::string id;
    if (!image.isNull()) {
      QByteArray png;
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      // The image is re-encoded as PNG in memory and embedded as a base64 data URI.
      image.save(&buffer, "PNG");
      // The count includes failed entries, so ids stay distinct though some numbers go unused.
      id = "i" + std::to_string(images_.size());
      size = QSizeF(image.width(), image.height());
      defs_ += "<image id=\"" + id + "\" width=\"" + std::to_string(image.width()) +
               "\" height=\"" + std::to_string(image.height()) +
               "\" preserveAspectRatio=\"none\" xlink:href=\"data:image/png;base64," +
               png.toBase64().toStdString() + "\"/>\n";
    }
    images_.emplace(path, std::make_pair(id, size));
    return id;
  }

  void Use(const std::string& id, double x, double y, double scale, bool turned = false) {
    // SVG applies the transforms right to left: the picture is scaled, then turned a quarter
    // anticlockwise about its origin, then moved to (x, y).
    body_ += "<use xlink:href=\"#" + id + "\" transform=\"translate(" + Number(x) + " " +
             Number(y) + ")";
    if (turned) body_ += " rotate(-90)";
    // A scale of exactly 1 is left out; other scales keep four decimals.
    if (scale != 1) body_ += " scale(" + Number(scale, 4) + ")";
    body_ += "\"/>";
  }

  void Text(const ChartText& text) {
    if (text.text.empty()) return;
    double x = text.box.x;
    // A box 100 wide with text 40 wide starts at x + 30 when centred and at x + 60 when
    // right-aligned.
    if (text.align != TextAlign::Left) {
      const double width = measure_.Width(text.text, text.pointSize, text.bold);
      x += text.align == TextAlign::Centre ? (text.box.width - width) / 2 : text.box.width - width;
    }
    // SVG places text by its baseline, so y is the top of the box plus the font's ascent.
    body_ += "<text x=\"" + Number(x) + "\" y=\"" +
             Number(text.box.y + ChartTextAscent(text.pointSize, text.bold)) + "\" font-size=\"" +
             Number(text.pointSize) + "\"";
    if (text.bold) body_ += " font-weight=\"bold\"";
    body_ += ">" + Escape(text.text) + "</text>\n";
  }

  void WritePage(std::size_t index) {
    const ChartPage& page = document_.pages[index];
    // Page index 1 of pages 842 high starts at 842 + 12 = 854.
    const double top = static_cast<double>(index) * (document_.height + kPageGap);
    body_ += "<g transform=\"translate(0 " + Number(top) + ")\">\n<rect width=\"" +
             Number(document_.width) + "\" height=\"" + Number(document_.height) +
             "\" fill=\"#fff\"/>\n";
    // Pictures, consecutive ones of the same clip in one group.
    std::string openClip;
    // A clip group stays open while consecutive pictures share its clip; a change closes it and
    // opens the next, and unclipped pictures stand outside any group.
    for (const ChartPicture& picture : page.pictures) {
      const std::string id = PictureRef(picture.bitmapId);
      // A picture the program does not have is left out of the page.
      if (id.empty()) continue;
      const std::string clip = picture.clipped ? ClipRef(picture.clip) : std::string();
      if (clip != openClip) {
        if (!openClip.empty()) body_ += "</g>\n";
        if (!clip.empty()) body_ += "<g clip-path=\"url(#" + clip + ")\">";
        openClip = clip;
      }
      Use(id, picture.x, picture.y, picture.scale, picture.turned);
    }
    if (!openClip.empty()) body_ += "</g>";
    // Frames are thin grey outlines; a frame marked as a line draws only its top edge.
    body_ += "\n<g fill=\"none\" stroke=\"#606060\" stroke-width=\"0.5\">";
    for (const ChartFrame& frame : page.frames) {
      const ChartRect& r = frame.rect;
      if (frame.line)
        body_ += "<line x1=\"" + Number(r.x) + "\" y1=\"" + Number(r.y) + "\" x2=\"" +
                 Number(r.Right()) + "\" y2=\"" + Number(r.y) + "\"/>";
      else
        body_ += "<rect x=\"" + Number(r.x) + "\" y=\"" + Number(r.y) + "\" width=\"" +
                 Number(r.width) + "\" height=\"" + Number(r.height) + "\"/>";
    }
    body_ += "</g>\n";
    // Later elements paint over earlier ones: pictures, then frames, then texts, then image files.
    for (const ChartText& text : page.texts) Text(text);
    for (const ChartImageFile& file : page.imageFiles) {
      QSizeF size;
      const std::string id = ImageRef(file.path, size);
      // An unreadable picture file is replaced by its fallback texts at their own positions.
      if (id.empty()) {
        for (const ChartText& text : file.fallback) Text(text);
        continue;
      }
      for (const ChartImagePart& part : file.parts) {
        // Each part gets its own clip group, as parts are strips of one image.
        if (part.clipped) body_ += "<g clip-path=\"url(#" + ClipRef(part.clip) + ")\">";
        Use(id, part.x, part.y, part.scale);
        if (part.clipped) body_ += "</g>";
        body_ += "\n";
      }
    }
    body_ += "</g>\n";
  }

  // Held by reference: the writer must not outlive the document it writes.
  const ChartDocument& document_;
  const ChartColors colors_;
  // Measures as the layout measured, so aligned texts land where the layout placed them.
  const QtTextMeasure measure_;
  std::string defs_;
  std::string body_;
  bool hatch_ = false;
  std::map<int, std::string> pictures_;
  std::map<std::tuple<std::string, std::string, std::string, std::string>, std::string> clips_;
  std::map<std::string, std::pair<std::string, QSizeF>> images_;
};

}  // namespace

// A temporary writer per call, so no ids or defs carry over from one document to the next.
QByteArray ChartSvg(const ChartDocument& document, const std::string& title, ChartColors colors) {
  const std::string svg = SvgWriter(document, colors).Write(title);
  return QByteArray(svg.data(), static_cast<qsizetype>(svg.size()));
}

}  // namespace holvinde
