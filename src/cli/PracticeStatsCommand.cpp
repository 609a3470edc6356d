/*
 * Implements practice-stats. The progress file, given or by default beside the program, is read
 * and turned into rows by ProgressRows. The rows are printed as a fixed-width table whose header
 * and lines share Row's format. A missing file and a file that fails to read are both refused with
 * kExitBadInput but reported differently, and lines the parser skipped are counted after the
 * table. The exit code reflects whether standard output still accepted the text.
 */
#include "cli/PracticeStatsCommand.h"

#include <cmath>
#include <cstdio>

#include "cli/CommonOptions.h"
#include "cli/FailureLine.h"
#include "core/files/ProgramDirectory.h"
#include "core/practice/PracticeProgress.h"

namespace holvinde::cli {

namespace {

constexpr const char* kName = "practice-stats";
constexpr const char* kOperands = "[FILE]";

struct StatsRequest {
  int enharmonicMode = kModeFull;
};

OptionTable StatsOptions(StatsRequest& request) {
  OptionTable table;
  table.Add(NamesOption(request.enharmonicMode));
  return table;
}

// Any type other than soprano or bass is shown as "alto".
const char* TypeWord(int recorderType) {
  return recorderType == kSoprano ? "soprano" : recorderType == kBass ? "bass" : "alto";
}

std::string Row(const char* type, std::string_view exercise, const std::string& note,
                const std::string& box, const std::string& right, const std::string& wrong,
                const std::string& accuracy, const std::string& seen) {
  // The exercise is printed with its precision set to its size because a string_view need not end
  // in a null. The width of 18 pads but never cuts it, and snprintf truncates a whole line past
  // 256 bytes.
  char line[256];
  std::snprintf(line, sizeof line, "%-8s %-18.*s %-17s %3s %6s %6s %8s  %s", type,
                static_cast<int>(exercise.size()), exercise.data(), note.c_str(), box.c_str(),
                right.c_str(), wrong.c_str(), accuracy.c_str(), seen.c_str());
  return line;
}

}  // namespace

int RunPracticeStatsCommand(const std::vector<std::string>& args,
                            const std::string& programDirectory, std::ostream& out,
                            std::ostream& err) {
  StatsRequest request;
  const auto operands = ParseCommandLine(kName, kOperands, StatsOptions(request), args, err);
  if (!operands) return kExitBadInput;
  // With no FILE operand the default practice file in programDirectory is used.
  const std::string path = operands->empty() ? PracticeFilePath(programDirectory) : (*operands)[0];
  const ProgressFileRead read = ReadPracticeFile(path);
  // A missing file is reported with the no_such_file_or_directory code so its line reads like a
  // system error; other failures pass on the reader's own outcome.
  if (read.missing) {
    WriteFailureLine(err, kName,
                     Outcome::Failure("cannot read the practice progress", path,
                                      std::make_error_code(std::errc::no_such_file_or_directory)));
    return kExitBadInput;
  }
  if (!read.outcome) {
    WriteFailureLine(err, kName, read.outcome);
    return kExitBadInput;
  }
  const std::vector<ProgressRow> rows = ProgressRows(read.parsed.progress);
  if (rows.empty()) {
    out << "No note practised yet.\n";
  } else {
    out << Row("Type", "Exercise", "Note", "Box", "Right", "Wrong", "Accuracy", "Last seen")
        << '\n';
    for (const ProgressRow& row : rows) {
      // The naming is rebuilt for each row because type and octave change from row to row; note 62
      // gives octave 62 / 12 = 5 and name index 62 % 12 = 2.
      NoteNaming naming;
      naming.recorderType = row.key.recorderType;
      naming.enharmonicMode = request.enharmonicMode;
      SelectNoteNames(naming, row.key.note / 12);
      const int answers = row.progress.right + row.progress.wrong;
      // With no answers the column shows "-"; otherwise the accuracy times 100 is rounded to a
      // whole percent by std::lround.
      const std::string accuracy =
          answers == 0 ? "-" : std::to_string(std::lround(100.0 * Accuracy(row.progress))) + " %";
      out << Row(TypeWord(row.key.recorderType), ExerciseTitle(row.key.exercise),
                 BuildNoteCaption(naming, row.key.note % 12, row.key.note / 12),
                 std::to_string(row.progress.box), std::to_string(row.progress.right),
                 std::to_string(row.progress.wrong), accuracy, FormatUtcTime(row.progress.lastSeen))
          << '\n';
    }
  }
  // The skipped-line count is printed after the table, in the singular for exactly one line.
  if (read.parsed.ignoredLines > 0)
    out << read.parsed.ignoredLines << (read.parsed.ignoredLines == 1 ? " line" : " lines")
        << " of the file could not be read and were left out.\n";
  // A failed write leaves out in a failed state, which turns into kExitFailed.
  return out ? kExitOk : kExitFailed;
}

CliCommand PracticeStatsCommand() {
  return {
      .name = kName,
      .summary = "print the practice progress as a table",
      .operands = kOperands,
      .description =
          "Prints the progress of View > Practice... as a table: for each recorder type, "
          "exercise and note practised its Leitner box (1 to 5), the right and wrong "
          "answers, the accuracy and when it was last asked (UTC), the weakest notes of "
          "each exercise first. FILE is the progress file, by default "
          "holvinde-practice.txt beside the program (and holvinde.ini). A line of the file "
          "that cannot be read is left out and counted below the table.",
      .options = [] { return DescribeOptions(StatsOptions); },
      .exitFailed = "the table could not be written to standard output",
      .exitBadInput = "bad arguments, or the progress file is missing or cannot be read",
      .run =
          [](const CommandArgs& args, std::ostream& out, std::ostream& err) {
            return RunPracticeStatsCommand(args, GetProgramDirectory(), out, err);
          },
  };
}

}  // namespace holvinde::cli
