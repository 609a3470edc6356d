/*
 * Keeps each note's practice record per fingering system, exercise and note, and moves it between
 * memory and a text file. Record updates one key's counts and Leitner box, and ProgressRows orders
 * the records for a report. FormatPracticeProgress writes one seven-word line per key, and
 * ParsePracticeProgress reads such lines back through Words, ReadKey and ReadCount, counting those
 * that do not read. ReadPracticeFile and WritePracticeFile add a bounded read and an
 * all-or-nothing write, and FormatUtcTime and ParseUtcTime carry last-seen times both ways, with 0
 * written as never.
 */
#include "core/practice/PracticeProgress.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ctime>
#include <vector>

#include "core/data/NoteNames.h"
#include "core/io/AtomicFileWriter.h"
#include "core/io/RegularFileReader.h"

namespace holvinde {

namespace {

// Indexed by the Exercise value, so the order must follow the enum's.
constexpr std::array<std::string_view, kExerciseCount> kExerciseKeywords = {"name", "show", "play"};
constexpr std::array<std::string_view, kExerciseCount> kExerciseTitles = {
    "Name the note", "Show the fingering", "Play it"};
// The words of the fingering systems in the file, by RecorderType.
constexpr std::array<std::string_view, 3> kTypeKeywords = {"alto", "soprano", "bass"};
// Counts above this are not a player's answers but damage.
constexpr int kLargestCount = 999999999;

// Splits at runs of spaces and tabs; leading, trailing and doubled separators make no empty words.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    const std::size_t start = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
    if (at > start) words.push_back(line.substr(start, at - start));
  }
  return words;
}

std::optional<int> ReadCount(std::string_view word, int lowest, int highest) {
  int value = 0;
  // from_chars accepts no leading plus sign or spaces and reports overflow as an error; the end
  // check rejects trailing characters such as "12x".
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

// "fn1" .. "en3": the note code and the chart octave.
std::optional<int> ReadNote(std::string_view word) {
  if (word.size() != 3) return std::nullopt;
  const int note = NoteCodeIndex(word.substr(0, 2));
  if (note < 0 || note > 11 || word[2] < '1' || word[2] > '3') return std::nullopt;
  // The digit gives the chart octave: a code of index 5 with '2' reads as 1 * 12 + 5 = 17.
  return (word[2] - '1') * 12 + note;
}

std::optional<ProgressKey> ReadKey(std::string_view type, std::string_view exercise,
                                   std::string_view note) {
  ProgressKey key;
  key.recorderType = -1;
  // -1 stays when no keyword matches, which the check below rejects.
  for (std::size_t i = 0; i < kTypeKeywords.size(); ++i)
    if (type == kTypeKeywords[i]) key.recorderType = static_cast<int>(i);
  const auto parsedExercise = ParseExerciseKeyword(exercise);
  const auto parsedNote = ReadNote(note);
  if (key.recorderType < 0 || !parsedExercise || !parsedNote) return std::nullopt;
  key.exercise = *parsedExercise;
  key.note = *parsedNote;
  return key;
}

// A line of the file, or nothing when it does not read.
std::optional<std::pair<ProgressKey, NoteProgress>> ReadLine(std::string_view line) {
  const auto words = Words(line);
  // Exactly the seven words FormatPracticeProgress writes; any part that does not read rejects the
  // whole line.
  if (words.size() != 7) return std::nullopt;
  const auto key = ReadKey(words[0], words[1], words[2]);
  const auto box = ReadCount(words[3], kFirstBox, kLastBox);
  const auto right = ReadCount(words[4], 0, kLargestCount);
  const auto wrong = ReadCount(words[5], 0, kLargestCount);
  const auto seen = ParseUtcTime(words[6]);
  if (!key || !box || !right || !wrong || !seen) return std::nullopt;
  return std::pair{*key, NoteProgress{*box, *right, *wrong, *seen}};
}

}  // namespace

std::string_view ExerciseKeyword(Exercise exercise) {
  return kExerciseKeywords[static_cast<std::size_t>(exercise)];
}

std::optional<Exercise> ParseExerciseKeyword(std::string_view word) {
  for (std::size_t i = 0; i < kExerciseKeywords.size(); ++i)
    if (word == kExerciseKeywords[i]) return static_cast<Exercise>(i);
  return std::nullopt;
}

std::string_view ExerciseTitle(Exercise exercise) {
  return kExerciseTitles[static_cast<std::size_t>(exercise)];
}

double Accuracy(const NoteProgress& progress) {
  const int answers = progress.right + progress.wrong;
  // Unanswered notes score 0 and so sort among the weakest; right 3, wrong 1 gives 0.75.
  return answers > 0 ? static_cast<double>(progress.right) / answers : 0.0;
}

NoteProgress PracticeProgress::Get(const ProgressKey& key) const {
  const auto found = notes_.find(key);
  return found != notes_.end() ? found->second : NoteProgress{};
}

void PracticeProgress::Record(const ProgressKey& key, bool right, std::int64_t now) {
  NoteProgress& note = notes_[key];
  if (right) {
    // Counts stop at kLargestCount so the file stays readable, since ReadCount refuses larger
    // numbers.
    if (note.right < kLargestCount) ++note.right;
    if (note.box < kLastBox) ++note.box;
  } else {
    if (note.wrong < kLargestCount) ++note.wrong;
    // A wrong answer sends the note back to the first box, from where it is due again soonest.
    note.box = kFirstBox;
  }
  note.lastSeen = now;
}

std::vector<ProgressRow> ProgressRows(const PracticeProgress& progress) {
  std::vector<ProgressRow> rows;
  for (const auto& [key, note] : progress.Notes()) rows.push_back({key, note});
  // Within one type and exercise the weakest come first: lower accuracy, then more wrong answers,
  // then a lower box, with the note as the final tie.
  std::stable_sort(rows.begin(), rows.end(), [](const ProgressRow& a, const ProgressRow& b) {
    if (a.key.recorderType != b.key.recorderType) return a.key.recorderType < b.key.recorderType;
    if (a.key.exercise != b.key.exercise) return a.key.exercise < b.key.exercise;
    const double accuracyA = Accuracy(a.progress);
    const double accuracyB = Accuracy(b.progress);
    if (accuracyA != accuracyB) return accuracyA < accuracyB;
    if (a.progress.wrong != b.progress.wrong) return a.progress.wrong > b.progress.wrong;
    if (a.progress.box != b.progress.box) return a.progress.box < b.progress.box;
    return a.key.note < b.key.note;
  });
  return rows;
}

std::string PracticeFilePath(const std::string& programDirectory) {
  // Plain concatenation: programDirectory must already end with its separator.
  return programDirectory + kPracticeFileName;
}

std::string FormatPracticeProgress(const PracticeProgress& progress) {
  // The header starts with '*', which ParsePracticeProgress skips as a comment.
  std::string text =
      "* Holvinde practice progress: type exercise note box right wrong last-seen (UTC)\n";
  for (const auto& [key, note] : progress.Notes()) {
    // Keys that kTypeKeywords or kNoteCodes cannot index are left out of the file rather than
    // written.
    if (key.recorderType < 0 || key.recorderType > 2 || key.note < 0 ||
        key.note >= kPracticeNoteCount)
      continue;
    text += kTypeKeywords[static_cast<std::size_t>(key.recorderType)];
    text += ' ';
    text += ExerciseKeyword(key.exercise);
    text += ' ';
    text += kNoteCodes[static_cast<std::size_t>(key.note % 12)];
    text += static_cast<char>('1' + key.note / 12);
    text += ' ' + std::to_string(note.box) + ' ' + std::to_string(note.right) + ' ' +
            std::to_string(note.wrong) + ' ' + FormatUtcTime(note.lastSeen) + '\n';
  }
  return text;
}

ParsedProgress ParsePracticeProgress(std::string_view text) {
  ParsedProgress parsed;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    // Strips the carriage return of a file saved with CRLF line ends.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Blank lines and '*' comments are skipped without counting; front() is only reached on a line
    // with a non-blank.
    if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '*') continue;
    if (const auto entry = ReadLine(line))
      parsed.progress.Set(entry->first, entry->second);
    else
      ++parsed.ignoredLines;
  }
  return parsed;
}

ProgressFileRead ReadPracticeFile(const std::string& path) {
  ProgressFileRead read;
  RegularFileReader reader;
  if (!reader.Open(path)) {
    // A missing file is no failure: it is the state before the first save, reported by missing.
    if (reader.Error() == std::errc::no_such_file_or_directory) {
      read.missing = true;
      return read;
    }
    read.outcome = Outcome::Failure("cannot read the practice progress", path, reader.Error());
    return read;
  }
  std::string text;
  char buffer[16384];
  // The limit is checked between reads, so text may run up to one buffer past it.
  while (text.size() < kPracticeReadLimit) {
    const long got = reader.Read(buffer, sizeof buffer);
    if (got < 0) {
      read.outcome = Outcome::Failure("cannot read the practice progress", path, reader.Error());
      return read;
    }
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  if (text.size() > kPracticeReadLimit) {
    // A line cut by the limit would be read as damage: the text ends at the
    // last whole line.
    const std::size_t lastEnd = text.rfind('\n', kPracticeReadLimit - 1);
    text.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
  }
  read.parsed = ParsePracticeProgress(text);
  return read;
}

Outcome WritePracticeFile(const std::string& path, const PracticeProgress& progress) {
  AtomicFileWriter writer(path);
  // Each step reports its own message with the writer's reason; an early return destroys the
  // writer, which removes its temporary file before Commit.
  const auto fail = [&](const char* step) { return Outcome::Failure(step, path, writer.Error()); };
  if (!writer.Open()) return fail("cannot create the file");
  if (!writer.Write(FormatPracticeProgress(progress))) return fail("cannot write the file");
  if (!writer.Commit()) return fail("cannot put the file in place");
  return Outcome::Success();
}

std::string FormatUtcTime(std::int64_t seconds) {
  if (seconds == 0) return "never";
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm parts{};
  // A time gmtime_r cannot break down is also written as never.
  if (gmtime_r(&time, &parts) == nullptr) return "never";
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

std::optional<std::int64_t> ParseUtcTime(std::string_view text) {
  // The reverse of FormatUtcTime's two forms; anything else must match the shape exactly.
  if (text == "never") return 0;
  // YYYY-MM-DDTHH:MM:SSZ, every digit in place.
  constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:ddZ";
  if (text.size() != kShape.size()) return std::nullopt;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
  }
  const auto number = [&](std::size_t at, std::size_t length) {
    int value = 0;
    for (std::size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  std::tm parts{};
  parts.tm_year = number(0, 4) - 1900;
  parts.tm_mon = number(5, 2) - 1;
  parts.tm_mday = number(8, 2);
  parts.tm_hour = number(11, 2);
  parts.tm_min = number(14, 2);
  parts.tm_sec = number(17, 2);
  // Only ranges are checked here; tm_year below 70 rejects years before 1970, where timegm would
  // give a negative count.
  if (parts.tm_year < 70 || parts.tm_mon > 11 || parts.tm_mday < 1 || parts.tm_mday > 31 ||
      parts.tm_hour > 23 || parts.tm_min > 59 || parts.tm_sec > 59)
    return std::nullopt;
  const std::tm asked = parts;
  // timegm normalises parts in place, which is why asked keeps the fields as read; a result of 0
  // or less is refused, since 0 stands for never.
  const std::time_t seconds = timegm(&parts);
  // A day the month does not have (31 April) comes back as another day.
  if (seconds <= 0 || parts.tm_mday != asked.tm_mday || parts.tm_mon != asked.tm_mon)
    return std::nullopt;
  return static_cast<std::int64_t>(seconds);
}

}  // namespace holvinde
