/*
 * Loads a fingering file, either a built-in one from the program directory or a chosen external
 * path. Its bytes go through LineSplitter into a FingeringRecordParser, which builds a staged
 * table, naming and file state. The caller's table, naming and file are assigned only after the
 * whole input was read and, for an external load, its log was written; every earlier failure
 * returns messages before those assignments. An external load echoes each line into the log,
 * adding a note after each rejected line, and the log is either streamed to a file in the current
 * directory or returned whole in result.log.
 */
#include "files/FingeringFileLoader.h"

#include <memory>
#include <optional>

#include "files/DiskFileAccess.h"
#include "files/FingeringRecordParser.h"
#include "files/LineSplitter.h"
#include "files/RecordErrors.h"
#include "io/AtomicFileWriter.h"

namespace holvinde {

namespace {

// The input is read through a buffer of this size; each line is handled as
// soon as it has been read.
constexpr std::size_t kReadBufferSize = 4096;
// Log bytes gathered before they go to the temporary log file.
constexpr std::size_t kLogFlushSize = 64 * 1024;

constexpr std::string_view kErrorLinePrefix = "->ERROR on line above: ";
constexpr std::string_view kVersionTitle = "Version Error";

FileMessage IoMessage(std::string_view text) {
  return FileMessage{std::string(text), std::string(kFileIoErrorTitle)};
}

// Unlike IoMessage, this puts the path in the place of the title.
FileMessage PathMessage(std::string_view text, const std::string& path) {
  return FileMessage{std::string(text), path};
}

// A separator is added only when it is missing: "/data" and "/data/" both give "/data/" plus the
// name, and an empty directory gives the bare name.
std::string LogPath(const std::string& currentDirectory) {
  std::string path = currentDirectory;
  if (!path.empty() && path.back() != '/') path += '/';
  return path + std::string(kLogFileName);
}

// Opens the input of a load; on failure the message (if any) goes to `result`.
std::unique_ptr<InputFile> OpenInput(LoadKind kind, const std::string& path,
                                     const FileAccess& files, LoadResult& result) {
  // Exists is asked first so that the message can tell a missing file from one that will not open.
  const bool exists = files.Exists(path);
  std::unique_ptr<InputFile> input = exists ? files.OpenForReading(path) : nullptr;
  if (input) return input;
  switch (kind) {
    case LoadKind::Autoload:
      // No autoload file is no fault: the built-in chart stays.
      if (exists)
        result.messages.push_back(
            IoMessage("Found HVDAUTO.TXT, but unable to open it (Used by another program?)"));
      break;
    case LoadKind::External:
      result.messages.push_back(IoMessage(exists
                                              ? "Cannot open input file (Used by another program?)"
                                              : "Requested file does not exist"));
      break;
    default:
      result.messages.push_back(
          PathMessage(exists ? "Cannot open input file (Used by another program?)"
                             : "Missing file, cannot open",
                      path));
      break;
  }
  return nullptr;
}

// Gathers the log of a Load External and streams it to the temporary log
// file, or keeps it whole when no file is written.
class LoadLog {
 public:
  // A null writer keeps every byte in pending_ for Kept(); Commit is only for a log that has a
  // writer.
  explicit LoadLog(AtomicFileWriter* writer) : writer_(writer) {}

  void Add(std::string_view bytes) {
    pending_ += bytes;
    // Flushing in 64 KiB pieces bounds memory on long files.
    if (writer_ && pending_.size() >= kLogFlushSize) Flush();
  }
  // Writes what is left and renames the log into place; false on any failure.
  bool Commit() {
    Flush();
    return ok_ && writer_->Commit();
  }
  std::string& Kept() { return pending_; }

 private:
  void Flush() {
    // After the first failed write no more writes are tried, yet pending_ is still cleared, and
    // Commit then reports false.
    if (ok_) ok_ = writer_->Write(pending_);
    pending_.clear();
  }

  AtomicFileWriter* writer_;
  std::string pending_;
  bool ok_ = true;
};

std::string_view LoadMessageFor(LoadKind kind, int errorCount) {
  if (errorCount == 0) return "File loaded OK; no errors detected";
  if (kind == LoadKind::External)
    return "Some errors detected - see HVDLOG.TXT (records with no errors were loaded)";
  return "Some errors detected - see Autoload in HELP for how to diagnose the problem";
}

}  // namespace

// External loads have no fixed name, so they get an empty view.
std::string_view LoadKindFileName(LoadKind kind) {
  switch (kind) {
    case LoadKind::Autoload:
      return "hvdauto.txt";
    case LoadKind::Normtril:
      return "normtril.txt";
    case LoadKind::Turntril:
      return "turntril.txt";
    case LoadKind::Learn:
      return "learn.txt";
    case LoadKind::Tamsket:
      return "tamsket.txt";
    case LoadKind::German:
      return "german.txt";
    case LoadKind::External:
      break;
  }
  return {};
}

LoadResult LoadFingeringFile(const LoadRequest& request, FingeringTable& table, NoteNaming& naming,
                             LoadedFileState& file) {
  const DiskFileAccess disk;
  return LoadFingeringFile(request, table, naming, file, disk);
}

LoadResult LoadFingeringFile(const LoadRequest& request, FingeringTable& table, NoteNaming& naming,
                             LoadedFileState& file, const FileAccess& files) {
  LoadResult result;
  const LoadKind kind = request.kind;
  const bool external = kind == LoadKind::External;
  // programDirectory is joined as it is; unlike LogPath, no separator is added.
  result.path = external ? request.chosenPath
                         : request.programDirectory + std::string(LoadKindFileName(kind));

  std::unique_ptr<InputFile> input = OpenInput(kind, result.path, files, result);
  if (!input) return result;

  std::optional<AtomicFileWriter> logFile;
  // The log file is opened before any parsing, so a failure here ends the load with nothing read.
  if (external && request.writeLogFile) {
    logFile.emplace(LogPath(request.currentDirectory));
    if (!logFile->Open()) {
      result.messages.push_back(
          IoMessage("Unable to open output LOG file. Therefore unable to process input file"));
      return result;
    }
  }
  LoadLog log(logFile ? &*logFile : nullptr);

  // Everything below works on the staged set; the live set is replaced only
  // once the whole file has been read.
  FingeringRecordParser parser(naming, request.octave);
  // Every line is parsed. Only an external load echoes it to the log, followed by an error line
  // when ProcessLine returns anything but kRecordOk.
  LineSplitter splitter([&](std::string_view line) {
    const int error = parser.ProcessLine(line);
    if (!external) return;
    log.Add(line);
    log.Add(kLineEnd);
    if (error != kRecordOk) {
      log.Add(kErrorLinePrefix);
      log.Add(RecordErrorMessage(error));
      log.Add(kLineEnd);
    }
  });
  char buffer[kReadBufferSize];
  for (;;) {
    const long got = input->Read(buffer, sizeof buffer);
    // A read error returns before the log is committed and before the staged set is moved into
    // place.
    if (got < 0) {
      result.messages.push_back(PathMessage("Cannot read input file", result.path));
      return result;
    }
    if (got == 0) break;
    splitter.Feed(std::string_view(buffer, static_cast<std::size_t>(got)));
  }
  splitter.Finish();
  input.reset();

  if (external) {
    // The error count closes the log with no line end after it.
    log.Add(std::to_string(parser.ErrorCount()) + " errors");
    if (logFile) {
      // A log that cannot be written fails the whole load.
      if (!log.Commit()) {
        result.messages.push_back(IoMessage("Cannot write output file"));
        return result;
      }
    } else {
      result.log = std::move(log.Kept());
    }
  }

  // Custom names are completed before the staged naming is moved out, and note names are selected
  // for the requested octave only after the new naming is in place, before the caption is built
  // from it.
  parser.CompleteCustomNames();
  table = std::move(parser.Table());
  naming = std::move(parser.Naming());
  file = std::move(parser.FileState());
  SelectNoteNames(naming, request.octave);

  result.loaded = true;
  result.errorCount = parser.ErrorCount();
  result.noteCaption = BuildNoteCaption(naming, request.note, request.octave);
  result.trillSwitchEnabled = file.trillLocked == 0;
  result.customTypeDisplay = naming.customNames == 1;
  result.readMeButtonVisible = file.readMeAvailable == 1;
  result.readMeView = file.readMeAvailable == 1 && file.readMeMode == 1;
  if (parser.Version() == FingeringRecordParser::VersionCheck::Failed) {
    result.messages.push_back(FileMessage{
        "External file requires more recent version of Program to display properly. See Help "
        "for how to get latest version.",
        std::string(kVersionTitle)});
  }
  result.loadMessage = std::string(LoadMessageFor(kind, result.errorCount));
  // source is 1 for the autoload file and 2 for every other kind.
  result.source = kind == LoadKind::Autoload ? 1 : 2;
  const bool hasButton = kind != LoadKind::Autoload && kind != LoadKind::German && !external;
  // The quick-load index is the kind's value less one; Autoload, German and External have no
  // button and get -1.
  result.quickLoad = hasButton ? static_cast<int>(kind) - 1 : -1;
  return result;
}

}  // namespace holvinde
