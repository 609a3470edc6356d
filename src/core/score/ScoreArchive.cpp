/*
 * Unpacks a compressed MusicXML score held in memory. Minizip is given callbacks over a
 * MemoryFile, so its every read and seek lands in the archive's bytes. The container entry is
 * unpacked under its own limit and parsed with ReadXml to learn the score's path. That entry is
 * then unpacked under the score limit, and each step returns a message and stops on failure.
 */
#include "core/score/ScoreArchive.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "core/score/SafeXml.h"

namespace holvinde {

namespace {

constexpr const char* kContainerPath = "META-INF/container.xml";

// The archive's bytes as a file for minizip: it reads through these
// functions, so the archive is read from memory and nothing else is opened.
struct MemoryFile {
  std::string_view bytes;
  ZPOS64_T position = 0;
};

// The MemoryFile passed as opaque becomes the stream that every other callback receives; the file
// name given to unzOpen2_64 is not used.
voidpf ZCALLBACK OpenMemory(voidpf opaque, const void*, int) {
  return opaque;
}

uLong ZCALLBACK ReadMemory(voidpf, voidpf stream, void* buffer, uLong size) {
  auto& file = *static_cast<MemoryFile*>(stream);
  // A read at or past the end gives 0 bytes; otherwise it is clamped to what remains, so asking
  // for 100 bytes at position 950 of 1000 copies 50.
  if (file.position >= file.bytes.size()) return 0;
  const auto count =
      static_cast<uLong>(std::min<ZPOS64_T>(size, file.bytes.size() - file.position));
  std::memcpy(buffer, file.bytes.data() + file.position, count);
  file.position += count;
  return count;
}

// Reports 0 bytes written; the archive is only read.
uLong ZCALLBACK WriteMemory(voidpf, voidpf, const void*, uLong) {
  return 0;
}

ZPOS64_T ZCALLBACK TellMemory(voidpf, voidpf stream) {
  return static_cast<MemoryFile*>(stream)->position;
}

long ZCALLBACK SeekMemory(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  auto& file = *static_cast<MemoryFile*>(stream);
  ZPOS64_T base = 0;
  if (origin == ZLIB_FILEFUNC_SEEK_CUR)
    base = file.position;
  else if (origin == ZLIB_FILEFUNC_SEEK_END)
    base = file.bytes.size();
  else if (origin != ZLIB_FILEFUNC_SEEK_SET)
    return -1;
  // Written so that base plus offset cannot wrap: with 1000 bytes, a seek to the end with offset 0
  // lands at 1000, where reads give 0, while a seek from position 900 by 200 is refused.
  if (offset > file.bytes.size() || base > file.bytes.size() - offset) return -1;
  file.position = base + offset;
  return 0;
}

int ZCALLBACK CloseMemory(voidpf, voidpf) {
  return 0;
}
int ZCALLBACK ErrorMemory(voidpf, voidpf) {
  return 0;
}

struct ZipCloser {
  void operator()(unzFile zip) const { unzClose(zip); }
};

// "64 MB", "512 bytes".
std::string SizeText(std::size_t bytes) {
  // Whole mebibytes, truncated: 1.5 MiB reads "1 MB", while 1048575 bytes are shown in bytes.
  if (bytes >= (1u << 20)) return std::to_string(bytes >> 20) + " MB";
  return std::to_string(bytes) + " bytes";
}

// The named entry unpacked, at most `limit` bytes of it; an entry larger
// than that is refused by its size as read, whatever the archive claims.
std::string ReadEntry(unzFile zip, const std::string& name, std::size_t limit, std::string& bytes) {
  // The 1 asks minizip for a case-sensitive name match.
  if (unzLocateFile(zip, name.c_str(), 1) != UNZ_OK) return "the archive has no " + name;
  if (unzOpenCurrentFile(zip) != UNZ_OK) return "cannot unpack " + name + " from the archive";
  bytes.clear();
  char buffer[1 << 15];
  std::string error;
  for (;;) {
    const int got = unzReadCurrentFile(zip, buffer, sizeof buffer);
    if (got < 0) {
      error = "cannot unpack " + name + " from the archive (it is damaged)";
      break;
    }
    if (got == 0) break;
    // Checked against the bytes actually unpacked, before appending, so an entry of exactly
    // `limit` bytes is kept and one byte more is refused.
    if (bytes.size() + static_cast<std::size_t>(got) > limit) {
      error = name + " unpacks to more than " + SizeText(limit) + ", which is refused";
      break;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  // A CRC that does not match shows only on closing.
  if (unzCloseCurrentFile(zip) != UNZ_OK && error.empty())
    error = "cannot unpack " + name + " from the archive (it is damaged)";
  return error;
}

// The container's first rootfile: <container><rootfiles><rootfile
// full-path="...">.
class ContainerReader : public XmlHandler {
 public:
  std::string Start(
      std::string_view name,
      const std::vector<std::pair<std::string_view, std::string_view>>& attributes) override {
    // Takes the first rootfile that has a full-path attribute, wherever it is nested; a rootfile
    // without one leaves the next rootfile to be consulted.
    if (name != "rootfile" || !rootFile.empty()) return {};
    for (const auto& [key, value] : attributes)
      if (key == "full-path") rootFile = value;
    return {};
  }
  void Text(std::string_view) override {}
  std::string End(std::string_view) override { return {}; }

  std::string rootFile;
};

}  // namespace

bool LooksLikeZip(std::string_view bytes) {
  // The zip local-file-header signature, or the end-of-central-directory signature that an empty
  // archive starts with.
  return bytes.starts_with(std::string_view("PK\3\4", 4)) ||
         bytes.starts_with(std::string_view("PK\5\6", 4));
}

std::string UnpackScoreArchive(std::string_view archive, std::size_t containerLimit,
                               std::size_t scoreLimit, int maxDepth, std::string& score) {
  MemoryFile file{archive, 0};
  zlib_filefunc64_def functions{};
  functions.zopen64_file = OpenMemory;
  functions.zread_file = ReadMemory;
  functions.zwrite_file = WriteMemory;
  functions.ztell64_file = TellMemory;
  functions.zseek64_file = SeekMemory;
  functions.zclose_file = CloseMemory;
  functions.zerror_file = ErrorMemory;
  functions.opaque = &file;
  const std::unique_ptr<void, ZipCloser> zip(unzOpen2_64("score.mxl", &functions));
  if (!zip) return "a damaged zip archive, not a compressed MusicXML score";

  std::string container;
  // Looked up here first so that a zip without a container gets its own message; ReadEntry locates
  // the entry again.
  if (unzLocateFile(zip.get(), kContainerPath, 1) != UNZ_OK)
    return "a zip archive without META-INF/container.xml, not a compressed MusicXML score";
  std::string error = ReadEntry(zip.get(), kContainerPath, containerLimit, container);
  if (!error.empty()) return error;
  ContainerReader reader;
  error = ReadXml(container, reader, maxDepth);
  if (!error.empty()) return "META-INF/container.xml of the archive: " + error;
  if (reader.rootFile.empty()) return "META-INF/container.xml of the archive names no score";

  error = ReadEntry(zip.get(), reader.rootFile, scoreLimit, score);
  if (!error.empty()) return error;
  // A score entry that is itself a zip is refused rather than unpacked, so nesting goes no deeper
  // than one archive.
  if (LooksLikeZip(score)) return "the archive's score is itself an archive, which is refused";
  return {};
}

}  // namespace holvinde
