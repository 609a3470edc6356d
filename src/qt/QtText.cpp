/*
 * Turns the program's byte texts and bitmap resources into Qt strings and images. Bytes decode as
 * UTF-8 when the whole string decodes without error, otherwise byte by byte as Windows-1252; label
 * captions then collapse doubled ampersands.
 */
#include "qt/QtText.h"

#include <QStringDecoder>

#include "core/resources/BitmapResources.h"

namespace holvinde {

namespace {

// Windows-1252 characters 0x80 to 0x9F; 0 where the code page has none.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

QString BytesToQString(const std::string& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded =
      utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  // One bad sequence anywhere sends the whole string to the byte-by-byte fallback.
  if (!utf8.hasError()) return decoded;
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (unsigned char c : bytes) {
    // Unassigned slots in 0x80–0x9F, like every other byte, keep their byte value as the code
    // point.
    if (c >= 0x80 && c < 0xA0 && kCp1252High[c - 0x80] != 0)
      text.append(QChar(kCp1252High[c - 0x80]));
    else
      text.append(QChar(static_cast<char16_t>(c)));
  }
  return text;
}

QString LabelText(const std::string& bytes) {
  // For example "Save && Exit" shows as "Save & Exit".
  return BytesToQString(bytes).replace("&&", "&");
}

QImage BitmapToImage(const Bitmap& bitmap, bool transparentKey) {
  QImage image(bitmap.width, bitmap.height, QImage::Format_ARGB32);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const Rgb rgb = bitmap.At(x, y);
      const bool clear = transparentKey && rgb == kIconTransparent;
      // Opaque pixels get alpha 0xFF in the top byte; key-coloured pixels become 0, fully
      // transparent.
      image.setPixel(x, y, clear ? 0u : (0xFF000000u | rgb));
    }
  }
  return image;
}

}  // namespace holvinde
