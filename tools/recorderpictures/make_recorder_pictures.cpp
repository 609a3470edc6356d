// Draws the recorder pictures of the reports: writes the five picture
// libraries (*.rbl) and the report dialog's five colour samples
// (bitmapNNN.bmp) into the given folders.
//
//   make-recorder-pictures LIBRARY_DIR SAMPLE_DIR [PREVIEW_DIR]
//
// The checked-in dist/*.rbl and tools/recorderpictures/samples/*.bmp come
// from this tool; a test checks that they still match it.
#include <fstream>
#include <iostream>
#include <string>

#include "BmpEncoder.h"
#include "PictureLibraryBuilder.h"
#include "core/reports/PictureLibrary.h"
#include "core/reports/PngEncoder.h"
#include "core/reports/RecorderPieces.h"

namespace {

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) std::cerr << "cannot write " << path << "\n";
  return static_cast<bool>(out);
}

std::string AsString(const holvinde::Bytes& bytes) {
  return {bytes.begin(), bytes.end()};
}

}  // namespace

int main(int argc, char** argv) {
  using namespace holvinde;
  if (argc < 3 || argc > 4) {
    std::cerr << "usage: make-recorder-pictures LIBRARY_DIR SAMPLE_DIR [PREVIEW_DIR]\n";
    return 2;
  }
  const std::string libraryDir = std::string(argv[1]) + "/";
  const std::string sampleDir = std::string(argv[2]) + "/";
  bool ok = true;
  try {
    for (int color = 0; color < kColorSchemeCount; ++color) {
      const RecorderColorScheme& scheme = ColorScheme(color);
      ok = WriteFile(libraryDir + std::string(PictureLibraryFileName(color)),
                     BuildPictureLibrary(scheme)) &&
           ok;
      ok = WriteFile(sampleDir + "bitmap" + std::to_string(scheme.sampleBitmap) + ".bmp",
                     AsString(EncodeBmp16(DrawColorSample(scheme)))) &&
           ok;
      if (argc == 4) {
        // Every piece once, side by side, for looking at.
        IndexedImage all = DrawPiece(0, scheme, kLibraryScale);
        for (int piece = 1; piece < kPieceCount; ++piece)
          all = all.JoinedWith(DrawPiece(piece, scheme, kLibraryScale));
        ok = WriteFile(std::string(argv[3]) + "/pieces" + std::to_string(color) + ".png",
                       AsString(EncodePng(all))) &&
             ok;
      }
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return ok ? 0 : 1;
}
