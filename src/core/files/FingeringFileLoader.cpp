#include "core/files/FingeringFileLoader.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include "core/files/DiskFileAccess.h"
#include "core/files/FingeringRecordParser.h"
#include "core/files/LineSplitter.h"
#include "core/files/RecordErrors.h"
#include "core/io/AtomicFileWriter.h"

namespace holvinde {

namespace {

// The input is read in blocks of this size; each line is handled as soon as
// it has been read, in place where the block holds it whole.
constexpr std::size_t kReadBufferSize = 64 * 1024;
// The bytes at the file's start that the check of its encoding sees.
constexpr std::size_t kEncodingCheckSize = 4096;
// Log bytes gathered before they go to the temporary log file.
constexpr std::size_t kLogFlushSize = 64 * 1024;

constexpr std::string_view kErrorLinePrefix = "->ERROR on line above: ";

// Records why nothing was loaded in `result`: the message shown in a box
// titled `title`, the file it is about and the system's reason.
void Fail(LoadResult& result, std::string_view message, std::string title, std::string path,
          std::error_code reason = {}) {
  result.outcome = Outcome::Failure(std::string(message), std::move(path), reason);
  result.messageTitle = std::move(title);
}

std::string IoTitle() {
  return std::string(kFileIoErrorTitle);
}

std::string LogPath(const std::string& currentDirectory) {
  std::string path = currentDirectory;
  if (!path.empty() && path.back() != '/') path += '/';
  return path + std::string(kLogFileName);
}

// Opens the input of a load; on failure the message (if any) and the reason
// go to `result`. Anything but a regular file is refused as one that cannot
// be opened: a FIFO would wait for a writer and a device never ends.
std::unique_ptr<InputFile> OpenInput(LoadKind kind, const std::string& path,
                                     const FileAccess& files, LoadResult& result) {
  const bool exists = files.Exists(path);
  std::error_code error = std::make_error_code(std::errc::no_such_file_or_directory);
  std::unique_ptr<InputFile> input = exists ? files.OpenForReading(path, error) : nullptr;
  if (input) return input;
  switch (kind) {
    case LoadKind::Autoload:
      // No autoload file is no fault: the built-in chart stays, and no box
      // is shown.
      Fail(result,
           exists ? "Found HVDAUTO.TXT, but unable to open it (Used by another program?)" : "",
           IoTitle(), path, error);
      break;
    case LoadKind::External:
      Fail(result,
           exists ? "Cannot open input file (Used by another program?)"
                  : "Requested file does not exist",
           IoTitle(), path, error);
      break;
    default:
      Fail(result,
           exists ? "Cannot open input file (Used by another program?)"
                  : "Missing file, cannot open",
           path, path, error);
      break;
  }
  return nullptr;
}

// Whether the first bytes of a file are UTF-32 text: a UTF-32 byte-order
// mark, or a first line in which three bytes of every four are NUL. Asked
// before UTF-16, whose little-endian mark begins the UTF-32 one.
bool LooksLikeUtf32(std::string_view start) {
  using namespace std::string_view_literals;
  if (start.starts_with("\xFF\xFE\0\0"sv) || start.starts_with("\0\0\xFE\xFF"sv)) return true;
  const std::string_view firstLine = start.substr(0, start.find('\n'));
  if (firstLine.size() < 4) return false;
  for (std::size_t kept = 0; kept < 4; ++kept) {
    bool othersNul = true;
    for (std::size_t i = 0; i < firstLine.size() && othersNul; ++i)
      othersNul = i % 4 == kept || firstLine[i] == '\0';
    if (othersNul) return true;
  }
  return false;
}

// Whether the first bytes of a file are UTF-16 text: a UTF-16 byte-order
// mark, or a first line whose every second byte is NUL (which no 8-bit
// fingering file has).
bool LooksLikeUtf16(std::string_view start) {
  if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")) return true;
  const std::string_view firstLine = start.substr(0, start.find('\n'));
  if (firstLine.size() < 2) return false;
  for (std::size_t parity = 0; parity < 2; ++parity) {
    bool everyOtherNul = true;
    for (std::size_t i = parity; i < firstLine.size() && everyOtherNul; i += 2)
      everyOtherNul = firstLine[i] == '\0';
    if (everyOtherNul) return true;
  }
  return false;
}

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Streams the log of a Load External to the temporary log file, or to the
// caller's sink, in pieces of bounded size; with neither it is not made.
// The pieces are gathered in a fixed buffer, so adding a line is a copy.
//
// Most lines of a file read the same in the log as in the input: a line of
// at most 200 bytes that ends in CR LF. Such lines are not looked at one by
// one: the log holds the start of the run of input bytes it repeats, and the
// run is copied whole when something else comes (an error line, a line that
// reads differently) or before the input's bytes are replaced by the next
// read. A line that reads as in the input without an error needs no call.
class LoadLog {
 public:
  LoadLog(AtomicFileWriter* writer, std::function<void(std::string_view)> sink)
      : writer_(writer),
        sink_(std::move(sink)),
        buffer_(writer_ || sink_ ? new char[kLogFlushSize] : nullptr) {}

  // The bytes being split: the run starts at their start (without a log
  // there is never a run).
  void BeginInput(std::string_view bytes) {
    if (buffer_) runStart_ = bytes.data();
  }
  // The input's bytes are about to change: the run up to `linesEnd`, the end
  // of their last line that ended, is copied.
  void EndInput(const char* linesEnd) {
    CopyRunTo(linesEnd);
    runStart_ = nullptr;
  }
  // The lines that are no mere part of the run of input bytes go to the two
  // functions below, kept out of the loop over the lines so that the loop's
  // values stay in registers across the parser's call; their arguments fit
  // in registers too.
  //
  // A line refused with `error` that reads as in the input, `next` just
  // after its line end: the run goes on to there, then comes the error line.
  // (Given the line's end, which the scan holds in a register anyway, the
  // loop need not keep the line's start across the parser's call.)
  [[gnu::noinline]] void AddErrorAfter(const char* next, int error) {
    if (!buffer_) return;
    CopyRunTo(next);
    runStart_ = next;
    Copy(ErrorLine(error));
  }
  // A line that reads otherwise in the log: in place of its bytes
  // [begin, next), the line and the log's line end; after a refused line
  // (`error`), the error line.
  [[gnu::noinline]] void AddLine(std::string_view line, const char* begin, const char* next,
                                 int error) {
    if (!buffer_) return;
    CopyRunTo(begin);
    runStart_ = next;
    Copy(line);
    Copy(kLineEnd);
    if (error != kRecordOk) Copy(ErrorLine(error));
  }
  // Bytes after the input's last line.
  void Add(std::string_view bytes) {
    if (buffer_) Copy(bytes);
  }
  // Hands over what is left; with a log file, renames it into place. False
  // on any failure of the log file.
  bool Commit() {
    Flush();
    return !writer_ || (ok_ && writer_->Commit());
  }

 private:
  // The line logged after a line refused with `error`, made once per code
  // (in a slot picked by the code, remade when another code takes it) so
  // that logging it is one copy.
  std::string_view ErrorLine(int error) {
    MadeErrorLine& made = errorLines_[static_cast<unsigned>(error) % errorLines_.size()];
    if (made.code != error) {
      made.code = error;
      made.line = std::string(kErrorLinePrefix);
      made.line += RecordErrorMessage(error);
      made.line += kLineEnd;
    }
    return made.line;
  }
  // Copies the run of input bytes up to `end`, where the next run starts.
  void CopyRunTo(const char* end) {
    if (runStart_ != nullptr && end > runStart_)
      Copy(std::string_view(runStart_, static_cast<std::size_t>(end - runStart_)));
  }
  // The buffer is filled to the last byte before it is handed over, so
  // every piece but the last is exactly kLogFlushSize bytes: standard
  // output writes a piece of that size straight out, without copying it
  // into a buffer of its own once more.
  void Copy(std::string_view bytes) {
    // Most pieces fit in the room left: one test, one copy.
    if (bytes.size() < kLogFlushSize - used_) [[likely]] {
      std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
      used_ += bytes.size();
      return;
    }
    if (used_ == 0 && bytes.size() >= kLogFlushSize) {
      Hand(bytes);
      return;
    }
    while (bytes.size() >= kLogFlushSize - used_) {
      const std::size_t room = kLogFlushSize - used_;
      std::memcpy(buffer_.get() + used_, bytes.data(), room);
      used_ = kLogFlushSize;
      bytes.remove_prefix(room);
      Flush();
    }
    if (bytes.empty()) return;
    std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
  }
  void Flush() {
    if (used_ > 0) Hand(std::string_view(buffer_.get(), used_));
    used_ = 0;
  }
  void Hand(std::string_view bytes) {
    if (writer_) {
      if (ok_) ok_ = writer_->Write(bytes);
    } else if (sink_ && !bytes.empty()) {
      sink_(bytes);
    }
  }

  AtomicFileWriter* writer_;
  std::function<void(std::string_view)> sink_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  bool ok_ = true;
  // The start of the run of input bytes that the log repeats as they are;
  // null between inputs.
  const char* runStart_ = nullptr;
  // The error lines made so far (code kRecordOk: none yet in that slot).
  struct MadeErrorLine {
    int code = kRecordOk;
    std::string line;
  };
  std::array<MadeErrorLine, 128> errorLines_;
};

std::string_view LoadMessageFor(LoadKind kind, int errorCount) {
  if (errorCount == 0) return "File loaded OK; no errors detected";
  if (kind == LoadKind::External)
    return "Some errors detected - see HVDLOG.TXT (records with no errors were loaded)";
  return "Some errors detected - see Autoload in HELP for how to diagnose the problem";
}

}  // namespace

std::vector<FileMessage> LoadMessages(const LoadResult& result) {
  std::vector<FileMessage> messages;
  if (!result.outcome && !result.outcome.message.empty())
    messages.push_back(FileMessage{result.outcome.message, result.messageTitle});
  if (result.versionWarning)
    messages.push_back(FileMessage{std::string(kVersionWarning), std::string(kVersionTitle)});
  return messages;
}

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
  result.path = external ? request.chosenPath
                         : request.programDirectory + std::string(LoadKindFileName(kind));

  std::unique_ptr<InputFile> input = OpenInput(kind, result.path, files, result);
  if (!input) return result;

  std::optional<AtomicFileWriter> logFile;
  if (external && request.writeLogFile) {
    logFile.emplace(LogPath(request.currentDirectory));
    if (!logFile->Open()) {
      Fail(result, "Unable to open output LOG file. Therefore unable to process input file",
           IoTitle(), logFile->Path(), logFile->Error());
      return result;
    }
  }
  LoadLog log(logFile ? &*logFile : nullptr,
              external && !request.writeLogFile ? request.logSink : nullptr);

  // Everything below works on the staged set; the live set is replaced only
  // once the whole file has been read.
  FingeringRecordParser parser(naming, request.octave);
  BasicLineSplitter splitter([&](std::string_view line, const LinePlace& place) {
    const int error = parser.ProcessLine(line);
    // The log's run of input bytes goes on over a line read as in the input.
    if (place.asRead) {
      if (error != kRecordOk) [[unlikely]]
        log.AddErrorAfter(place.next, error);
    } else {
      log.AddLine(line, place.begin, place.next, error);
    }
  });
  // The first 4 KiB are gathered whole, however the reads split them, so
  // the check of the text's encoding sees the same bytes every time.
  const std::unique_ptr<char[]> block(new char[kReadBufferSize]);
  char* const buffer = block.get();
  std::string head;
  bool ended = false;
  auto read = [&](std::size_t size) {
    const long got = input->Read(buffer, size);
    if (got < 0) Fail(result, "Cannot read input file", result.path, result.path, input->Error());
    ended = got == 0;
    return got;
  };
  while (head.size() < kEncodingCheckSize && !ended) {
    const long got = read(kEncodingCheckSize - head.size());
    if (got < 0) return result;
    head.append(buffer, static_cast<std::size_t>(got));
  }
  // UTF-16 or UTF-32 text would give an error on every line and load
  // nothing useful: refuse it whole, naming its encoding and saying how to
  // save the file instead.
  const bool utf32 = LooksLikeUtf32(head);
  if (utf32 || LooksLikeUtf16(head)) {
    Fail(result, utf32 ? kUtf32FileMessage : kUtf16FileMessage,
         kind == LoadKind::External || kind == LoadKind::Autoload ? IoTitle() : result.path,
         result.path);
    return result;
  }
  // Many editors start UTF-8 text with a byte-order mark; it is no part of
  // the first record.
  std::string_view start = head;
  if (start.starts_with(kUtf8ByteOrderMark)) start.remove_prefix(kUtf8ByteOrderMark.size());
  // The log may hold on to the bytes being split until they are replaced.
  auto feed = [&](std::string_view bytes) {
    log.BeginInput(bytes);
    const std::size_t inEndedLines = splitter.Feed(bytes);
    log.EndInput(bytes.data() + inEndedLines);
  };
  feed(start);
  while (!ended) {
    const long got = read(kReadBufferSize);
    if (got < 0) return result;
    feed(std::string_view(buffer, static_cast<std::size_t>(got)));
  }
  splitter.Finish();
  input.reset();

  if (external) {
    log.Add(std::to_string(parser.ErrorCount()) + " errors");
    if (!log.Commit()) {
      Fail(result, "Cannot write output file", IoTitle(), logFile->Path(), logFile->Error());
      return result;
    }
  }

  parser.CompleteCustomNames();
  table = std::move(parser.Table());
  naming = std::move(parser.Naming());
  file = std::move(parser.FileState());
  SelectNoteNames(naming, request.octave);

  result.outcome = Outcome::Success();
  result.errorCount = parser.ErrorCount();
  result.noteCaption = BuildNoteCaption(naming, request.note, request.octave);
  result.trillSwitchEnabled = !file.trillLocked;
  result.customTypeDisplay = naming.customNames;
  result.readMeButtonVisible = file.readMeAvailable;
  result.readMeView = file.readMeAvailable && file.readMeMode;
  result.versionWarning = parser.Version() == FingeringRecordParser::VersionCheck::Failed;
  result.loadMessage = std::string(LoadMessageFor(kind, result.errorCount));
  result.source = kind == LoadKind::Autoload ? 1 : 2;
  const bool hasButton = kind != LoadKind::Autoload && kind != LoadKind::German && !external;
  result.quickLoad = hasButton ? static_cast<int>(kind) - 1 : -1;
  return result;
}

}  // namespace holvinde
