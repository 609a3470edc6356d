/*
 * Tests of the picture encoders behind the reports. `Inflater` and `DecodePng` are an independent
 * reader for what the encoder writes, so each picture is checked by decoding it back rather than
 * by comparing bytes. The tests cover CRC-32 and Adler-32 check values and round trips of both
 * zlib compressors. They check the single-PNG pictures of sharp reports and a PNG for every piece
 * in every colour scheme. They also check that the shipped library files equal
 * `BuildPictureLibrary` output, with each fragment one RTF picture group padded with NULs, and
 * that the colour samples match the sample bitmaps.
 */
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <set>
#include <string>

#include "BmpEncoder.h"
#include "PictureLibraryBuilder.h"
#include "TempDir.h"
#include "core/reports/Deflate.h"
#include "core/reports/PictureLibrary.h"
#include "core/reports/PngEncoder.h"
#include "core/reports/RecorderPieces.h"
#include "core/reports/ReportOptions.h"
#include "core/reports/SharpPictures.h"

namespace holvinde {
namespace {

// Decodes the zlib streams the encoder writes: fixed-Huffman blocks only.
class Inflater {
 public:
  // `z_` is a reference, so the compressed bytes must outlive `Run`; every use here creates and
  // runs the inflater in one expression.
  explicit Inflater(const Bytes& z) : z_(z) {}

  Bytes Run() {
    // The zlib header's two bytes, read big-endian, must be a multiple of 31, and the low nibble
    // of the first byte must be 8 (deflate). Bit reading then starts at bit 16, past the header.
    EXPECT_EQ((z_.at(0) * 256 + z_.at(1)) % 31, 0);
    EXPECT_EQ(z_.at(0) & 0x0F, 8) << "deflate";
    pos_ = 16;
    Bytes out;
    bool last = false;
    while (!last) {
      // Each block starts with a last-block bit and a two-bit type. Only type 1, fixed Huffman, is
      // accepted; stored or dynamic blocks fail the check.
      last = Bits(1) == 1;
      EXPECT_EQ(Bits(2), 1) << "fixed Huffman block";
      for (int symbol = Symbol(); symbol != 256; symbol = Symbol()) {
        if (symbol < 256) {
          out.push_back(static_cast<std::uint8_t>(symbol));
          continue;
        }
        // Base lengths and extra-bit counts for length symbols 257 to 285. For example, symbol 265
        // has base 11 and one extra bit, giving 11 or 12.
        static constexpr int kBase[] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                        15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                        67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr int kExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                         2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        const int length = kBase[symbol - 257] + Bits(kExtra[symbol - 257]);
        int code = 0;
        // Fixed distance codes are 5 bits read most significant bit first, unlike the extra bits,
        // which `Bits` reads least significant bit first.
        for (int i = 0; i < 5; ++i) code = (code << 1) | Bits(1);
        int distance = 1;
        int extra = 0;
        if (code < 4) {
          distance = code + 1;
        } else {
          // For codes 4 and up, the base doubles every two codes. Code 4 gives 1 extra bit and
          // base (2<<1)+1 = 5, code 5 gives (3<<1)+1 = 7, and code 6 gives 2 extra bits and base
          // 9.
          extra = code / 2 - 1;
          distance = ((2 + code % 2) << extra) + 1;
        }
        distance += Bits(extra);
        if (distance > static_cast<int>(out.size())) throw std::runtime_error("bad distance");
        // Copying one byte at a time lets a match overlap its own output: distance 1 with length
        // 258 repeats the last byte 258 times.
        for (int i = 0; i < length; ++i) out.push_back(out[out.size() - distance]);
      }
    }
    // After the last block, skips to the byte boundary. The Adler-32 is then read as four whole
    // bytes, most significant first, and must equal the checksum of the output; the stream must
    // end exactly there.
    pos_ = (pos_ + 7) / 8 * 8;
    std::uint32_t adler = 0;
    for (int i = 0; i < 4; ++i) adler = (adler << 8) | static_cast<std::uint32_t>(Bits(8));
    EXPECT_EQ(adler, Adler32(out));
    EXPECT_EQ(pos_ / 8, z_.size());
    return out;
  }

 private:
  // Reads `count` bits starting from the least significant bit of each byte and returns them with
  // the first bit lowest. It throws if the stream runs out.
  int Bits(int count) {
    int value = 0;
    for (int i = 0; i < count; ++i, ++pos_) {
      if (pos_ / 8 >= z_.size()) throw std::runtime_error("stream ends early");
      value |= ((z_[pos_ / 8] >> (pos_ % 8)) & 1) << i;
    }
    return value;
  }
  // Matches the fixed Huffman code as it grows bit by bit. 7-bit codes 0–23 are symbols 256–279,
  // and 8-bit codes 0x30–0xBF are literals 0–143. 8-bit codes 0xC0–0xC7 are symbols 280–287, and
  // 9-bit codes 0x190 and up are literals 144–255.
  int Symbol() {
    int code = 0;
    for (int length = 1; length <= 9; ++length) {
      code = (code << 1) | Bits(1);
      if (length == 7 && code <= 23) return 256 + code;
      if (length == 8 && code >= 0x30 && code <= 0xBF) return code - 0x30;
      if (length == 8 && code >= 0xC0 && code <= 0xC7) return 280 + code - 0xC0;
      if (length == 9 && code >= 0x190) return 144 + code - 0x190;
    }
    throw std::runtime_error("bad symbol");
  }

  const Bytes& z_;
  std::size_t pos_ = 0;
};

// Reads a big-endian 32-bit value; `at` throws if fewer than four bytes remain.
std::uint32_t U32(const Bytes& b, std::size_t at) {
  return (std::uint32_t{b.at(at)} << 24) | (std::uint32_t{b.at(at + 1)} << 16) |
         (std::uint32_t{b.at(at + 2)} << 8) | b.at(at + 3);
}

// Reads back a PNG of the encoder, checking every chunk's CRC.
IndexedImage DecodePng(const Bytes& png) {
  const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
  int width = 0, height = 0;
  IndexedImage::Palette palette{};
  Bytes idat;
  std::vector<std::string> chunks;
  // Each chunk is a 4-byte length, a 4-byte type, the body and a 4-byte CRC computed over the type
  // and body, hence `length + 4` bytes from `at + 4`.
  for (std::size_t at = 8; at < png.size();) {
    const std::uint32_t length = U32(png, at);
    const std::string type(png.begin() + static_cast<long>(at) + 4,
                           png.begin() + static_cast<long>(at) + 8);
    const Bytes body(png.begin() + static_cast<long>(at) + 8,
                     png.begin() + static_cast<long>(at + 8 + length));
    EXPECT_EQ(U32(png, at + 8 + length), Crc32(png.data() + at + 4, length + 4)) << type;
    chunks.push_back(type);
    if (type == "IHDR") {
      width = static_cast<int>(U32(body, 0));
      height = static_cast<int>(U32(body, 4));
      EXPECT_EQ(body[8], 2);  // bits per pixel
      EXPECT_EQ(body[9], 3);  // palette
    } else if (type == "PLTE") {
      // Reads as many palette entries as `IndexedImage::Palette` holds; `at` throws if PLTE has
      // fewer.
      for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = {body.at(3 * i), body.at(3 * i + 1), body.at(3 * i + 2)};
    } else if (type == "IDAT") {
      idat = body;
    }
    at += 12 + length;
  }
  // The encoder must write exactly these four chunks in this order, with one IDAT.
  EXPECT_EQ(chunks, (std::vector<std::string>{"IHDR", "PLTE", "IDAT", "IEND"}));
  const Bytes raw = Inflater(idat).Run();
  // At 2 bits per pixel a row takes width × 2 / 8 bytes rounded up: a width of 99 needs 198 bits,
  // so 25 bytes. Each row also has one filter byte in front.
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * 2 + 7) / 8;
  EXPECT_EQ(raw.size(), (rowBytes + 1) * static_cast<std::size_t>(height));
  IndexedImage image(width, height, palette);
  Bytes previous(rowBytes, 0);
  for (int y = 0; y < height; ++y) {
    const std::size_t start = static_cast<std::size_t>(y) * (rowBytes + 1);
    const std::uint8_t filter = raw.at(start);
    // Only filter 0 (none) and 2 (up) are accepted. `previous` starts as zeros, so "up" on the
    // first row leaves it unchanged.
    EXPECT_TRUE(filter == 0 || filter == 2);
    Bytes row(raw.begin() + static_cast<long>(start) + 1,
              raw.begin() + static_cast<long>(start + 1 + rowBytes));
    if (filter == 2)
      for (std::size_t i = 0; i < rowBytes; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + previous[i]);
    for (int x = 0; x < width; ++x)
      image.Set(x, y,
                static_cast<std::uint8_t>(
                    (row[static_cast<std::size_t>(x / 4)] >> (6 - 2 * (x % 4))) & 3));
    // Keeps the unfiltered row, since "up" adds the decoded bytes above it.
    previous = row;
  }
  return image;
}

TEST(RecorderArt, CrcAndAdlerKnownValues) {
  const std::string iend = "IEND";
  // Well-known check values: the CRC that ends every PNG IEND chunk, and the Adler-32 of
  // "Wikipedia".
  EXPECT_EQ(Crc32(reinterpret_cast<const std::uint8_t*>(iend.data()), iend.size()), 0xAE426082U);
  const Bytes wikipedia = {'W', 'i', 'k', 'i', 'p', 'e', 'd', 'i', 'a'};
  EXPECT_EQ(Adler32(wikipedia), 0x11E60398U);
}

TEST(RecorderArt, CompressionRoundTrips) {
  // Empty input, one byte and a long run of the same byte test the edges of both compressors.
  std::vector<Bytes> inputs = {{}, {42}, Bytes(1000, 7)};
  Bytes mixed;
  for (int i = 0; i < 5000; ++i)
    mixed.push_back(static_cast<std::uint8_t>((i * i) % 251 + (i / 300)));
  inputs.push_back(mixed);
  Bytes repeats;
  for (int i = 0; i < 40000; ++i)
    repeats.push_back(static_cast<std::uint8_t>("abcab"[i % 5] + i / 9000));
  inputs.push_back(repeats);
  for (const Bytes& input : inputs) {
    const Bytes z = ZlibCompress(input);
    EXPECT_EQ(Inflater(z).Run(), input) << input.size();
    EXPECT_EQ(Inflater(ZlibCompressQuick(input)).Run(), input) << "quick " << input.size();
  }
  // 1000 equal bytes compressing below 30 bytes shows that long back-references are used, not only
  // literals.
  EXPECT_LT(ZlibCompress(Bytes(1000, 7)).size(), 30u);
  EXPECT_LT(ZlibCompressQuick(Bytes(1000, 7)).size(), 30u);
  // The quick search still finds matches at the far end of the window.
  Bytes far(40000, 0);
  for (std::size_t i = 0; i < far.size(); ++i)
    far[i] = static_cast<std::uint8_t>((i % 30000) * 7919 % 251);
  EXPECT_EQ(Inflater(ZlibCompressQuick(far)).Run(), far);
  EXPECT_LT(ZlibCompressQuick(far).size(), far.size() * 9 / 10);
}

// Sharp report pictures: one PNG of the whole fingering, drawn from the
// pieces at the sharp scale, printed half as large again as the library's.
TEST(RecorderArt, SharpPictureIsTheWholeRecorderAtTheSharpScale) {
  // One piece index for each of the nine picture places in a fingering row.
  const std::array<int, 9> pieces = {3, 5, 6, 4, 10, 4, 17, 20, 27};
  for (int color : {kCyanRed, kBlackWhite}) {
    SharpPictureDrawer drawer(color);
    const std::string& group = drawer.PictureGroup(pieces);
    const IndexedImage expected = DrawRecorder(pieces, ColorScheme(color), kSharpPixelsPerUnit);
    // The header declares the PNG's pixel size and a goal size derived from the piece units, then
    // a line break before the hex data.
    const std::string head = "{\\pict\\pngblip\\picw" + std::to_string(expected.Width()) +
                             "\\pich" + std::to_string(expected.Height()) + "\\picwgoal" +
                             std::to_string(expected.Width() / kSharpPixelsPerUnit * 45) +
                             "\\pichgoal" + std::to_string(kPieceHeight * 45) + "\r\n";
    ASSERT_TRUE(group.starts_with(head)) << group.substr(0, 80);
    ASSERT_TRUE(group.ends_with("}"));
    Bytes png;
    std::string hex;
    // Keeps only hex digits, so line breaks inside the hex data do not disturb the byte pairs.
    for (char c : group.substr(head.size(), group.size() - head.size() - 1))
      if (std::isxdigit(static_cast<unsigned char>(c))) hex += c;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
      png.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    EXPECT_EQ(DecodePng(png), expected) << color;
    // Asked again, the drawer gives the same picture.
    EXPECT_EQ(&drawer.PictureGroup(pieces), &group);
  }
}

TEST(RecorderArt, EveryPieceEncodesToItsPicture) {
  for (int color = 0; color < kColorSchemeCount; ++color) {
    const RecorderColorScheme& scheme = ColorScheme(color);
    for (int piece = 0; piece < kPieceCount; ++piece) {
      const IndexedImage image = DrawPiece(piece, scheme, kLibraryScale);
      // Each piece is its width in units times `kLibraryScale` wide and `kPieceHeight` units times
      // the same scale high.
      EXPECT_EQ(image.Width(), PieceWidth(piece) * kLibraryScale);
      EXPECT_EQ(image.Height(), kPieceHeight * kLibraryScale);
      EXPECT_EQ(DecodePng(EncodePng(image)), image) << scheme.caption << " " << piece;
    }
  }
}

// The libraries in dist/ are exactly what the tool makes today.
TEST(RecorderArt, ShippedLibrariesMatchTheTool) {
  for (int color = 0; color < kColorSchemeCount; ++color) {
    // Reads the shipped files from the source tree through `HOLVINDE_SOURCE_DIR`.
    const std::string path =
        std::string(HOLVINDE_SOURCE_DIR) + "/dist/" + std::string(PictureLibraryFileName(color));
    const std::string shipped = testing::ReadWholeFile(path);
    ASSERT_EQ(shipped.size(), static_cast<std::size_t>(kPictureLibrarySize)) << path;
    // `EXPECT_TRUE` on `==` rather than `EXPECT_EQ`, so a mismatch does not print the whole
    // library.
    EXPECT_TRUE(shipped == BuildPictureLibrary(ColorScheme(color)))
        << path
        << " is out of date: run make-recorder-pictures dist tools/recorderpictures/samples";

    for (int k = 0; k < kPictureFragmentCount; ++k) {
      const std::string fragment =
          shipped.substr(static_cast<std::size_t>(k) * kPictureFragmentSize, kPictureFragmentSize);
      // A fragment is one picture group followed only by NUL padding. It must hold exactly one
      // "{", open with the picture prefix and end with "}".
      const std::string group = fragment.substr(0, fragment.find('\0'));
      EXPECT_EQ(fragment.find_first_not_of('\0', group.size()), std::string::npos);
      ASSERT_EQ(group.rfind("{\\pict\\pngblip\\picw", 0), 0u) << k;
      ASSERT_EQ(group.back(), '}');
      EXPECT_EQ(std::count(group.begin(), group.end(), '{'), 1);
      // The hex data runs from the first space to just before the closing brace, which is why two
      // characters are dropped.
      const std::string hex = group.substr(group.find(' ') + 1, group.size() - group.find(' ') - 2);
      Bytes png;
      for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        png.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
      EXPECT_EQ(DecodePng(png), DrawPiece(k, ColorScheme(color), kLibraryScale)) << k;
      // The declared pixel size must use `kLibraryScale` and the goal size `kTwipsPerUnit`, ending
      // in the space that precedes the hex data.
      const std::string size = "\\picw" + std::to_string(PieceWidth(k) * kLibraryScale) + "\\pich" +
                               std::to_string(kPieceHeight * kLibraryScale) + "\\picwgoal" +
                               std::to_string(PieceWidth(k) * kTwipsPerUnit) + "\\pichgoal" +
                               std::to_string(kPieceHeight * kTwipsPerUnit) + " ";
      EXPECT_NE(group.find(size), std::string::npos) << group.substr(0, 60);
    }
  }
}

TEST(RecorderArt, ColorSamplesShowTheSchemeAndMatchTheFiles) {
  for (int color = 0; color < kColorSchemeCount; ++color) {
    const RecorderColorScheme& scheme = ColorScheme(color);
    const IndexedImage sample = DrawColorSample(scheme);
    ASSERT_EQ(sample.Width(), 99);
    ASSERT_EQ(sample.Height(), 15);
    // Collects the palette indices actually drawn, then their colours, so unused palette entries
    // do not count.
    std::set<std::uint8_t> used;
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 99; ++x) used.insert(sample.At(x, y));
    std::set<std::array<std::uint8_t, 3>> colors;
    for (std::uint8_t index : used) {
      const Rgb c = sample.Colors()[index];
      colors.insert({c.r, c.g, c.b});
    }
    std::set<std::array<std::uint8_t, 3>> expected = {{0, 0, 0}, {255, 255, 255}};
    // Schemes with `hatchTrill` show only black and white; the others also show their body and
    // trill colours.
    if (!scheme.hatchTrill) {
      expected.insert({scheme.body.r, scheme.body.g, scheme.body.b});
      expected.insert({scheme.trill.r, scheme.trill.g, scheme.trill.b});
    }
    EXPECT_EQ(colors, expected) << scheme.caption;

    const Bytes bmp = EncodeBmp16(sample);
    const std::string path = std::string(HOLVINDE_SOURCE_DIR) +
                             "/tools/recorderpictures/samples/bitmap" +
                             std::to_string(scheme.sampleBitmap) + ".bmp";
    EXPECT_TRUE(testing::ReadWholeFile(path) == std::string(bmp.begin(), bmp.end())) << path;
    // File header 14, info header 40 and a 16-entry palette of 64 bytes, then 15 rows. 99 pixels
    // at 4 bits take 49.5 bytes, which rounds up to 50 and pads to 52.
    ASSERT_EQ(bmp.size(), 14u + 40u + 64u + 52u * 15u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[18], 99);
    EXPECT_EQ(bmp[22], 15);
    EXPECT_EQ(bmp[28], 4);  // 16 colours
    // The top left pixel is the last row in the file.
    EXPECT_EQ(bmp[118 + 52 * 14] >> 4, sample.At(0, 0));
  }
  std::set<int> bitmaps;
  for (int color = 0; color < kColorSchemeCount; ++color)
    bitmaps.insert(ColorScheme(color).sampleBitmap);
  // The sample bitmap ids across all schemes form exactly these five values.
  EXPECT_EQ(bitmaps, (std::set<int>{173, 175, 176, 177, 178}));
  EXPECT_EQ(ColorScheme(2).sampleBitmap, 176);  // Gray/Red
}

}  // namespace
}  // namespace holvinde
