// The picture-library loader on whole files: each input is written as the
// library of one colour into a folder of its own and loaded from there. A
// file shorter than 34 fragments must fail with the read error; a longer one
// must give each fragment up to its first NUL. A loaded library then makes
// the RTF report of one note of the built-in chart.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/data/BuiltInFingerings.h"
#include "core/reports/PictureLibrary.h"
#include "core/reports/ReportWriter.h"

namespace {

using namespace holvinde;

void RemoveFolder();

// A folder of this process's own, removed at exit.
const std::string& Folder() {
  static const std::string folder = [] {
    const auto path = std::filesystem::temp_directory_path() /
                      ("holvinde-fuzz-pictures-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path.string() + "/";
  }();
  // Registered after the string exists, so it runs before the string goes.
  static const bool removedAtExit = std::atexit(RemoveFolder) == 0;
  (void)removedAtExit;
  return folder;
}

void RemoveFolder() {
  std::error_code error;
  std::filesystem::remove_all(Folder(), error);
}

const FingeringTable& BuiltIn() {
  static const FingeringTable table = [] {
    FingeringTable t;
    FillBuiltIn(t);
    return t;
  }();
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::size_t hash = std::hash<std::string>{}(bytes);
  auto pick = [&hash](std::size_t choices) {
    const auto choice = static_cast<int>(hash % choices);
    hash /= choices;
    return choice;
  };
  const int color = pick(5);
  {
    std::ofstream out(Folder() + std::string(PictureLibraryFileName(color)),
                      std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::abort();
  }

  PictureLibrary library(Folder());
  const Outcome result = library.LoadPictureLibrary(color);
  if (bytes.size() < static_cast<std::size_t>(kPictureLibrarySize)) {
    if (result.ok || result.message != kLibraryReadErrorMessage || library.LoadedColor())
      std::abort();
    return 0;
  }
  if (!result.ok || library.LoadedColor() != color) std::abort();
  for (int i = 0; i < kPictureFragmentCount; ++i) {
    std::string_view fragment = std::string_view(bytes).substr(
        static_cast<std::size_t>(i) * kPictureFragmentSize, kPictureFragmentSize);
    fragment = fragment.substr(0, fragment.find('\0'));
    if (library.Fragment(i) != fragment) std::abort();
  }
  if (!library.Fragment(kPictureFragmentCount).empty() || !library.Fragment(-1).empty())
    std::abort();

  NoteNaming naming;
  ReportBrowserState state;
  state.note = pick(12);
  state.octave = pick(3);
  state.displayTrill = pick(2) == 0;
  SelectNoteNames(naming, state.octave);
  ReportOptions options;
  options.kind = kWordprocessorReport;
  options.recorderColor = color;
  ReportWriter writer(BuiltIn(), state, naming, options, &library);
  writer.WriteReport();
  if (writer.Output().rfind("{\\rtf1", 0) != 0) std::abort();
  return 0;
}
