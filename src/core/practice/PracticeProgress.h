#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/data/NoteNames.h"
#include "core/io/Outcome.h"

namespace holvinde {

// The three exercises of View > Practice.
enum class Exercise : int {
  NameNote = 0,       // a fingering picture; the player names note and octave
  ShowFingering = 1,  // a note; the player sets the holes
  PlayIt = 2,         // a note; the player plays it into the microphone
};
inline constexpr int kExerciseCount = 3;

// The word an exercise is kept under in the progress file: "name", "show",
// "play".
std::string_view ExerciseKeyword(Exercise exercise);
std::optional<Exercise> ParseExerciseKeyword(std::string_view word);
// "Name the note", "Show the fingering", "Play it".
std::string_view ExerciseTitle(Exercise exercise);

// The Leitner boxes: a note starts in box 1, moves up one box with each
// right answer and back to box 1 with a wrong one.
inline constexpr int kFirstBox = 1;
inline constexpr int kLastBox = 5;

// Notes counted like the chart: octave (0..2) * 12 + note (0..11).
inline constexpr int kPracticeNoteCount = 36;

// Which note of which exercise, for which fingering system (kAlto,
// kSoprano, kBass: the note counts from that system's lowest note).
struct ProgressKey {
  int recorderType = 0;
  Exercise exercise = Exercise::NameNote;
  int note = 0;  // octave * 12 + note, 0..35

  auto operator<=>(const ProgressKey&) const = default;
};

// What the player did with one note of one exercise.
struct NoteProgress {
  int box = kFirstBox;
  int right = 0;
  int wrong = 0;
  std::int64_t lastSeen = 0;  // seconds since 1970 (UTC); 0 never asked

  bool operator==(const NoteProgress&) const = default;
};

// The right answers among all answers, 0..1; 0 for a note never answered.
double Accuracy(const NoteProgress& progress);

// The progress of every note practised, kept in holvinde-practice.txt beside
// holvinde.ini.
class PracticeProgress {
 public:
  // The note's progress; a note never practised is in box 1 with no answers.
  NoteProgress Get(const ProgressKey& key) const;
  // Counts an answer at `now` and moves the note between the boxes.
  void Record(const ProgressKey& key, bool right, std::int64_t now);
  void Set(const ProgressKey& key, const NoteProgress& progress) { notes_[key] = progress; }
  void Reset() { notes_.clear(); }

  const std::map<ProgressKey, NoteProgress>& Notes() const { return notes_; }
  bool operator==(const PracticeProgress&) const = default;

 private:
  std::map<ProgressKey, NoteProgress> notes_;
};

// One note's progress as the results list it.
struct ProgressRow {
  ProgressKey key;
  NoteProgress progress;
};

// Every note of the progress grouped by type and exercise (in key order),
// the weakest first within each group: the lowest accuracy, then the most
// wrong answers, then the lowest box, then the lowest note.
std::vector<ProgressRow> ProgressRows(const PracticeProgress& progress);

inline constexpr const char* kPracticeFileName = "holvinde-practice.txt";

// The progress file's path: the program directory (ending in its
// separator) followed by kPracticeFileName.
std::string PracticeFilePath(const std::string& programDirectory);

// The file's text: a comment line, then one line per note, in key order:
//   alto name fn1 2 5 1 2026-12-15T23:10:00Z
// (type, exercise, note code and chart octave as in fingering files, box,
// right, wrong, last seen in UTC or "never").
std::string FormatPracticeProgress(const PracticeProgress& progress);

// A progress text read back, and how many lines were left out.
struct ParsedProgress {
  PracticeProgress progress;
  int ignoredLines = 0;
};

// Reads a text as FormatPracticeProgress writes it. A line that does not
// read (a word missing or extra, a value out of range, a date that is none)
// is left out and counted; blank lines and lines starting with '*' are
// comments. A note given twice keeps its last line. Never fails.
ParsedProgress ParsePracticeProgress(std::string_view text);

// The most of a progress file that is read (the file has a few hundred
// lines at most); what lies beyond is ignored.
inline constexpr std::size_t kPracticeReadLimit = 1024 * 1024;

struct ProgressFileRead {
  Outcome outcome;  // failure: the file exists but cannot be read
  bool missing = false;
  ParsedProgress parsed;
};

// Reads the progress file through the regular-file reader. A missing file
// is no failure: it gives empty progress with `missing` set. A file that
// cannot be opened (not a regular file, no permission) or read fails with
// "cannot read the practice progress" and the system's reason.
ProgressFileRead ReadPracticeFile(const std::string& path);

// Writes the progress file whole or not at all (AtomicFileWriter). A
// failure names the step, the path and the system's reason.
Outcome WritePracticeFile(const std::string& path, const PracticeProgress& progress);

// "2026-12-15T23:10:00Z" for seconds since 1970; "never" for 0.
std::string FormatUtcTime(std::int64_t seconds);
// The seconds of such a text ("never" gives 0); nothing for anything else.
std::optional<std::int64_t> ParseUtcTime(std::string_view text);

}  // namespace holvinde
