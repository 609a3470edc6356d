// The fingering-file loader on whole files, read from memory as Load
// External (log collected in memory) in whole buffers and, for some inputs, again
// as the autoload file in small reads. Both loads must agree, the log must
// hold every line and every error, and the loaded set must then survive a
// text report.
#include <cstdlib>
#include <string>
#include <string_view>

#include "MemoryFiles.h"
#include "core/data/NoteNames.h"
#include "core/files/FingeringFileLoader.h"
#include "core/reports/ReportWriter.h"

namespace {

using namespace holvinde;

std::size_t Count(std::string_view text, std::string_view piece) {
  std::size_t count = 0;
  for (auto at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1))
    ++count;
  return count;
}

// Lines of the file: every line feed ends one, and a last line without a line
// feed counts when it is not empty.
std::size_t LineCount(std::string_view bytes) {
  const std::size_t feeds = Count(bytes, "\n");
  return feeds + (!bytes.empty() && bytes.back() != '\n' ? 1 : 0);
}

bool SameNames(const NoteNaming& a, const NoteNaming& b) {
  return a.recorderType == b.recorderType && a.enharmonicMode == b.enharmonicMode &&
         a.customNames == b.customNames && a.customNoteNames == b.customNoteNames &&
         a.currentNoteNames == b.currentNoteNames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // Read size, octave and note come from the bytes so that mutations vary them.
  std::size_t hash = std::hash<std::string>{}(bytes);
  auto pick = [&hash](std::size_t choices) {
    const auto choice = static_cast<int>(hash % choices);
    hash /= choices;
    return choice;
  };
  const bool loadAgain = pick(4) == 0;
  const std::size_t chunk = 1 + static_cast<std::size_t>(pick(257));
  const int octave = pick(3);
  const int note = pick(12);

  std::string log;
  LoadRequest external;
  external.kind = LoadKind::External;
  external.chosenPath = "/memory/picked.txt";
  external.writeLogFile = false;
  external.logSink = [&log](std::string_view piece) { log += piece; };
  external.octave = octave;
  external.note = note;
  fuzz::MemoryFiles whole(4096);
  whole.Add(external.chosenPath, bytes);
  // The tables are kept between runs: each is 4100 slots, and a fresh one per
  // run would spend most of the run on memory set-up.
  static FingeringTable table;
  NoteNaming naming;
  LoadedFileState file;
  const LoadResult loaded = LoadFingeringFile(external, table, naming, file, whole);

  // Only text that looks like UTF-16 or UTF-32 is refused, and then with
  // its message.
  if (!loaded.outcome.ok) {
    const bool wideText =
        loaded.outcome.message == kUtf16FileMessage || loaded.outcome.message == kUtf32FileMessage;
    if (LoadMessages(loaded).size() != 1 || !wideText) std::abort();
    return 0;
  }

  // One input in four is loaded again as the autoload file in small reads
  // (a load costs most of a run, in setting up its staged table).
  if (loadAgain) {
    LoadRequest autoload = external;
    autoload.kind = LoadKind::Autoload;
    autoload.programDirectory = "/memory/";
    fuzz::MemoryFiles pieces(chunk);
    pieces.Add(autoload.programDirectory + "hvdauto.txt", bytes);
    static FingeringTable table2;
    NoteNaming naming2;
    LoadedFileState file2;
    const LoadResult loaded2 = LoadFingeringFile(autoload, table2, naming2, file2, pieces);
    if (!loaded2.outcome.ok || !(table == table2) || !(file == file2) ||
        !SameNames(naming, naming2))
      std::abort();
    if (loaded.errorCount != loaded2.errorCount || loaded.noteCaption != loaded2.noteCaption)
      std::abort();
  }

  // The log: each line with its line end, an error line after each refused
  // one, then the count without a line end.
  const std::string countLine = std::to_string(loaded.errorCount) + " errors";
  // A UTF-8 byte-order mark is no part of the first line.
  std::string_view text = bytes;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (log.size() < countLine.size() ||
      log.compare(log.size() - countLine.size(), countLine.size(), countLine) != 0)
    std::abort();
  if (Count(log, "\r\n") != LineCount(text) + static_cast<std::size_t>(loaded.errorCount))
    std::abort();
  if (Count(log, "->ERROR on line above: ") < static_cast<std::size_t>(loaded.errorCount))
    std::abort();

  // The loaded set in a text report of the note or of the octave on view.
  ReportBrowserState state;
  state.note = note;
  state.octave = octave;
  state.displayTrill = pick(2) == 0;
  state.builtInView = false;
  state.fileCaption = file.fileCaption;
  state.readMeAvailable = file.readMeAvailable == 1;
  ReportOptions options;
  options.scope = pick(2) == 0 ? kCurrentNote : kCurrentOctave;
  options.reformatLongLines = pick(2);
  options.trillWording = pick(2);
  ReportWriter writer(table, state, naming, options, nullptr);
  writer.WriteReport();
  if (writer.Output().empty()) std::abort();
  return 0;
}
