/*
 * Loads a picture library file, chosen by recorder colour, from the program directory. The file is
 * read as a fixed count of fixed-size fragments, each cut at its first NUL. EnsureLoaded reloads
 * only when the colour differs from the loaded one, and Fragment returns loaded text by index.
 */
#include "reports/PictureLibrary.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace holvinde {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::string_view PictureLibraryFileName(int recorderColor) {
  switch (recorderColor) {
    case 0:
      return "cyanred.rbl";
    case 1:
      return "cyanmar.rbl";
    case 2:
      return "grayred.rbl";
    case 3:
      return "graymar.rbl";
    default:
      // Any colour outside 0 to 3 falls back to this file.
      return "blkwht.rbl";
  }
}

PictureLibrary::PictureLibrary(std::string programDirectory)
    : programDirectory_(std::move(programDirectory)) {}

PictureLibrary::LoadResult PictureLibrary::LoadPictureLibrary(int recorderColor) {
  // Clearing first means a failed load leaves nothing loaded. Fragment then returns empty views,
  // and the next EnsureLoaded tries again.
  loadedColor_.reset();
  for (auto& fragment : fragments_) fragment.clear();

  // The name is appended directly, so programDirectory_ must already end with a separator.
  const std::string path = programDirectory_ + std::string(PictureLibraryFileName(recorderColor));
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return {false, std::string(kMissingLibraryMessage)};

  // A folder of that name exists but is no file to read.
  std::unique_ptr<std::FILE, FileCloser> file;
  if (!std::filesystem::is_directory(path, error)) file.reset(std::fopen(path.c_str(), "rb"));
  // For a directory, file stays null and the result is the cannot-open message.
  if (!file) return {false, std::string(kCannotOpenLibraryMessage)};

  std::array<std::string, kPictureFragmentCount> read;
  for (auto& fragment : read) {
    std::array<char, kPictureFragmentSize> buffer{};
    // A short file fails the whole load. Fragments reach fragments_ only after every one is read.
    if (std::fread(buffer.data(), 1, buffer.size(), file.get()) != buffer.size())
      return {false, std::string(kLibraryReadErrorMessage)};
    const std::string_view bytes(buffer.data(), buffer.size());
    // A fragment with no NUL keeps all kPictureFragmentSize bytes.
    fragment = std::string(bytes.substr(0, bytes.find('\0')));
  }
  fragments_ = std::move(read);
  loadedColor_ = recorderColor;
  return {true, {}};
}

PictureLibrary::LoadResult PictureLibrary::EnsureLoaded(int recorderColor) {
  if (loadedColor_ == recorderColor) return {true, {}};
  return LoadPictureLibrary(recorderColor);
}

std::string_view PictureLibrary::Fragment(int index) const {
  // Nothing loaded, or an index out of range, gives an empty view.
  if (!loadedColor_ || index < 0 || index >= kPictureFragmentCount) return {};
  return fragments_[static_cast<std::size_t>(index)];
}

}  // namespace holvinde
