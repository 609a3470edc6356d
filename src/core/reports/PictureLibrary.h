#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/io/Outcome.h"

namespace holvinde {

inline constexpr int kPictureFragmentCount = 34;
inline constexpr int kPictureFragmentSize = 876;
inline constexpr int kPictureLibrarySize = kPictureFragmentCount * kPictureFragmentSize;

inline constexpr std::string_view kMissingLibraryMessage =
    "Missing RBL file for selected recorder color. Cannot produce report.";
inline constexpr std::string_view kCannotOpenLibraryMessage =
    "Cannot open RBL file (Used by another program?)";
inline constexpr std::string_view kLibraryReadErrorMessage = "Error reading RBL file";

// Whether a message is one of the three above.
bool IsPictureLibraryMessage(std::string_view message);

// File name of the picture library of a recorderColor; values other than
// 0..3 name the Black&White library.
std::string_view PictureLibraryFileName(int recorderColor);

// The RTF picture fragments of one colour scheme, read from its library file
// in the program directory and kept between reports: a report that asks for
// the scheme already in memory does not read the file again.
class PictureLibrary {
 public:
  // programDirectory ends with its separator (or is empty for the current one).
  explicit PictureLibrary(std::string programDirectory);

  // Reads the library of recorderColor: 34 fragments of 876 bytes, each
  // used up to its first NUL; bytes after them are ignored. Only a regular
  // file is read (a FIFO or device there cannot be opened), and never more
  // than the fragments. On failure no library stays loaded, and the outcome
  // gives one of the three library messages, the library's path and why: the
  // system's reason, or for a short file how many bytes it has.
  Outcome LoadPictureLibrary(int recorderColor);

  // Loads the library of recorderColor unless it is the one in memory.
  Outcome EnsureLoaded(int recorderColor);

  // The colour whose fragments are in memory, if any.
  std::optional<int> LoadedColor() const { return loadedColor_; }

  // Fragment 0..33 of the loaded library; empty when none is loaded or the
  // index is out of range.
  std::string_view Fragment(int index) const;

 private:
  std::string programDirectory_;
  std::optional<int> loadedColor_;
  std::array<std::string, kPictureFragmentCount> fragments_;
};

}  // namespace holvinde
