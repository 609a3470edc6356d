#include "core/reports/PictureLibrary.h"

#include <sys/stat.h>

#include <cerrno>

#include "core/io/RegularFileReader.h"

namespace holvinde {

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
      return "blkwht.rbl";
  }
}

PictureLibrary::PictureLibrary(std::string programDirectory)
    : programDirectory_(std::move(programDirectory)) {}

PictureLibrary::LoadResult PictureLibrary::LoadPictureLibrary(int recorderColor) {
  loadedColor_.reset();
  for (auto& fragment : fragments_) fragment.clear();

  const std::string path = programDirectory_ + std::string(PictureLibraryFileName(recorderColor));
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0)
    return {false, std::string(kMissingLibraryMessage), path,
            std::generic_category().message(errno)};

  RegularFileReader file;
  if (!file.Open(path))
    return {false, std::string(kCannotOpenLibraryMessage), path, file.Error().message()};

  std::array<std::string, kPictureFragmentCount> read;
  for (auto& fragment : read) {
    std::array<char, kPictureFragmentSize> buffer{};
    std::size_t filled = 0;
    while (filled < buffer.size()) {
      const long got = file.Read(buffer.data() + filled, buffer.size() - filled);
      if (got < 0)
        return {false, std::string(kLibraryReadErrorMessage), path, file.Error().message()};
      if (got == 0) {
        return {false, std::string(kLibraryReadErrorMessage), path,
                "the file has " + std::to_string(file.Size()) + " bytes, " +
                    std::to_string(kPictureLibrarySize) + " are needed"};
      }
      filled += static_cast<std::size_t>(got);
    }
    const std::string_view bytes(buffer.data(), buffer.size());
    fragment = std::string(bytes.substr(0, bytes.find('\0')));
  }
  fragments_ = std::move(read);
  loadedColor_ = recorderColor;
  return {true, {}, {}, {}};
}

PictureLibrary::LoadResult PictureLibrary::EnsureLoaded(int recorderColor) {
  if (loadedColor_ == recorderColor) return {true, {}, {}, {}};
  return LoadPictureLibrary(recorderColor);
}

std::string_view PictureLibrary::Fragment(int index) const {
  if (!loadedColor_ || index < 0 || index >= kPictureFragmentCount) return {};
  return fragments_[static_cast<std::size_t>(index)];
}

}  // namespace holvinde
