/*
 * Loads one recorder colour's picture library from the program directory as fixed-size fragments,
 * each kept up to its first NUL byte. EnsureLoaded reloads only when the colour asked for differs
 * from the one loaded. A failed load leaves no fragments and no loaded colour, so Fragment gives
 * empty views and the next EnsureLoaded tries again. Each failure carries one of the messages
 * IsPictureLibraryMessage recognises.
 */
#include "core/reports/PictureLibrary.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <system_error>

#include "core/io/RegularFileReader.h"

namespace holvinde {

namespace {

// The reason a library file ended before its fragments: the error's value is
// the file's size plus one (an empty file is a failure too), so that the
// message can say how many bytes the file has.
class ShortLibraryCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "holvinde-picture-library"; }
  std::string message(int value) const override {
    return "the file has " + std::to_string(value - 1) + " bytes, " +
           std::to_string(kPictureLibrarySize) + " are needed";
  }
};

// The size plus one keeps an empty file's error code nonzero, hence failing: a 500-byte file gives
// 501, shown as "the file has 500 bytes". The clamp keeps the value within int.
std::error_code ShortLibraryError(long long size) {
  static const ShortLibraryCategory category;
  return {static_cast<int>(std::clamp<long long>(size, 0, INT_MAX - 1) + 1), category};
}

}  // namespace

bool IsPictureLibraryMessage(std::string_view message) {
  return message == kMissingLibraryMessage || message == kCannotOpenLibraryMessage ||
         message == kLibraryReadErrorMessage;
}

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

Outcome PictureLibrary::LoadPictureLibrary(int recorderColor) {
  loadedColor_.reset();
  for (auto& fragment : fragments_) fragment.clear();

  // The directory is joined as it stands, so it must end in its separator.
  const std::string path = programDirectory_ + std::string(PictureLibraryFileName(recorderColor));
  const auto fail = [&path](std::string_view message, std::error_code reason) {
    return Outcome::Failure(std::string(message), path, reason);
  };
  struct stat info {};
  // Checked before opening, so an absent file fails differently from one that cannot be opened.
  if (::stat(path.c_str(), &info) != 0)
    return fail(kMissingLibraryMessage, std::error_code(errno, std::generic_category()));

  RegularFileReader file;
  if (!file.Open(path)) return fail(kCannotOpenLibraryMessage, file.Error());

  // Read into a local array, so fragments_ stays empty until every fragment has been read.
  std::array<std::string, kPictureFragmentCount> read;
  for (auto& fragment : read) {
    std::array<char, kPictureFragmentSize> buffer{};
    std::size_t filled = 0;
    while (filled < buffer.size()) {
      const long got = file.Read(buffer.data() + filled, buffer.size() - filled);
      if (got < 0) return fail(kLibraryReadErrorMessage, file.Error());
      // Zero bytes means the file ended before this fragment filled; bytes after the last fragment
      // are never read.
      if (got == 0) return fail(kLibraryReadErrorMessage, ShortLibraryError(file.Size()));
      filled += static_cast<std::size_t>(got);
    }
    const std::string_view bytes(buffer.data(), buffer.size());
    fragment = std::string(bytes.substr(0, bytes.find('\0')));
  }
  fragments_ = std::move(read);
  loadedColor_ = recorderColor;
  return Outcome::Success();
}

Outcome PictureLibrary::EnsureLoaded(int recorderColor) {
  if (loadedColor_ == recorderColor) return Outcome::Success();
  return LoadPictureLibrary(recorderColor);
}

// The view points into fragments_ and holds only until the next load.
std::string_view PictureLibrary::Fragment(int index) const {
  if (!loadedColor_ || index < 0 || index >= kPictureFragmentCount) return {};
  return fragments_[static_cast<std::size_t>(index)];
}

}  // namespace holvinde
