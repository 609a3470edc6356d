#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/FingeringTable.h"
#include "core/data/NoteNames.h"
#include "core/files/LoadedFileState.h"
#include "core/files/RecordErrors.h"

namespace holvinde {

// Runs the records of one fingering file, line by line, on a staged set: a
// table that starts empty with default headings, a copy of the note naming
// with the custom names reset, and a fresh file state. The loader commits the
// staged set only when the whole file was read.
class FingeringRecordParser {
 public:
  // Outcome of the file's last V record that took the version test.
  enum class VersionCheck { None, Passed, Failed };

  // `naming` supplies the recorder type and enharmonic mode the load starts
  // with; `octave` (0..2) is the browser's, for selecting note names after an
  // R record.
  FingeringRecordParser(const NoteNaming& naming, int octave);

  // Runs one line, already cut to 200 bytes and without its line end.
  // Returns kRecordOk for an accepted record or a comment, else the error
  // code; a refused record is also counted. Inline, as the loader calls it
  // for every line: the call itself would cost as much as the dispatch.
  int ProcessLine(std::string_view line) {
    if (line.empty()) return kRecordOk;
    // One look-up of the first byte gives the record's reader, called
    // through a pointer: cheaper than a switch on a kind (a range check and
    // a jump table, then the call).
    const int result = kReaders[static_cast<unsigned char>(line[0])](*this, line);
    // A refused record is counted (a comment is never refused).
    errorCount_ += result != kRecordOk ? 1 : 0;
    return result;
  }

  // Gives the custom names of octaves 2 and 3 that no record set the
  // octave-1 name of the same note, when the file set any name.
  void CompleteCustomNames();

  int ErrorCount() const { return errorCount_; }
  VersionCheck Version() const { return version_; }
  std::optional<int> CurrentNoteBase() const { return noteBase_; }
  std::optional<int> CurrentSlot() const { return currentSlot_; }

  FingeringTable& Table() { return table_; }
  NoteNaming& Naming() { return naming_; }
  LoadedFileState& FileState() { return file_; }

 private:
  int Caption(std::string_view line);
  int VersionRecord(std::string_view line);
  int RecorderTypeRecord(std::string_view line);
  int Heading(std::string_view line);
  int Note(std::string_view line);
  int OctaveStaff(std::string_view line);
  int Fingering(std::string_view line);
  int ShortFingering(std::string_view line);
  void SelectSlot(int slot);
  int Info(std::string_view line);
  // The reader of each record, by the record's first byte.
  using Reader = int (*)(FingeringRecordParser&, std::string_view);
  using Readers = std::array<Reader, 256>;
  template <int (FingeringRecordParser::*Read)(std::string_view)>
  static int ReadWith(FingeringRecordParser& parser, std::string_view line);
  static constexpr Readers MakeReaders();
  static const Readers kReaders;
  // The code buffer with room for at least `size` bytes.
  char* CodeRoom(std::size_t size);

  FingeringTable table_;
  NoteNaming naming_;
  LoadedFileState file_;
  int octave_;
  std::optional<int> noteBase_;
  std::optional<int> currentSlot_;
  // Where currentSlot_ lies in the table, once there is one.
  FingeringTable::SlotPlace currentPlace_;
  int errorCount_ = 0;
  VersionCheck version_ = VersionCheck::None;
  // Buffer of the code being read, kept from record to record so that
  // reading allocates nothing once it has grown.
  std::string code_;
};

}  // namespace holvinde
