/*
 * Implements the piece command. Options are parsed into a PieceRequest through the table from
 * PieceOptionTable, and the output format is checked before the score is read. The part comes from
 * --part through FindPart, else the default choice, and the size from --instrument, else the
 * part's own. The fingering set for that size's recorder type is loaded, and trill fingerings are
 * searched in the set on view and then in the supplied trill files. The summary is written either
 * as a text listing through WriteList or as a chart file. Each refused input writes one failure
 * line and returns kExitBadInput, and a failed write returns kExitFailed.
 */
#include "cli/PieceCommand.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "cli/ChartOutput.h"
#include "cli/CliArguments.h"
#include "cli/CommonOptions.h"
#include "cli/EchoInput.h"
#include "cli/FailureLine.h"
#include "cli/FingeringSetOptions.h"
#include "core/files/ProgramDirectory.h"
#include "core/files/SuppliedSearchSets.h"
#include "core/io/AtomicFileWriter.h"
#include "core/score/PieceChart.h"
#include "core/score/PieceSummary.h"
#include "core/score/ScoreReader.h"
#include "qt/ChartWriter.h"

namespace holvinde::cli {

namespace {

// kName starts each failure line and names the command in its table entry.
constexpr const char* kName = "piece";
// The two operands are read back by RunPieceCommand as (*operands)[0] for the score and
// (*operands)[1] for the output.
constexpr const char* kOperands = "SCORE OUT";

// Empty optionals leave the choice to the command: the default part, the part's own size, the
// format from OUT's extension and the locale's paper.
struct PieceRequest {
  std::optional<std::string> part;
  std::optional<InstrumentSize> size;
  bool list = false;
  FingeringSetRequest set;
  ChartOptions options;
  std::optional<ChartFormat> format;
  std::optional<PaperKind> paper;
};

// Every handler writes into request by reference, so request must outlive the table, and parsing
// fills it in place. DescribeOptions is given this same function to list the options.
OptionTable PieceOptionTable(PieceRequest& request) {
  OptionTable table;
  table.Add({"--part", "N|NAME",
             "the part to read, by its number (1 the first) or its name (default: the first "
             "recorder part, else the first part)",
             [&request](const std::string& value) -> std::optional<std::string> {
               request.part = value;
               return std::nullopt;
             }});
  // The keywords are pushed in InstrumentSize order, so a chosen index maps back through the same
  // vector. The lambda keeps its own copy because sizes ends with this function.
  std::vector<std::string> sizes;
  for (int size = 0; size < kInstrumentSizeCount; ++size)
    sizes.push_back(SizeKeyword(static_cast<InstrumentSize>(size)));
  table.Add(ChoiceOption("--instrument", "instrument", sizes,
                         "the recorder that plays the part (default: the part's own, else the "
                         "first of alto, soprano, tenor, sopranino and bass that holds it)",
                         [&request, sizes](int index) {
                           request.size = ParseSizeKeyword(sizes[static_cast<std::size_t>(index)]);
                         }));
  table.Add(FlagOption("--list",
                       "write the notes, ranges and trills as text instead of a chart (OUT - "
                       "for standard output)",
                       [&request] { request.list = true; }));
  table.Add(FileOption(request.set.file,
                       "take the fingerings from the fingering file FILE, not the built-in chart"));
  table.Add(NamesOption(request.set.enharmonicMode));
  table.Add(FlagOption("--hide-trills", "draw trill fingerings without their trill fingers",
                       [&request] { request.set.hideTrills = true; }));
  AddChartPageOptions(table, request.options, request.paper);
  table.Add(ChoiceOption("--format", "format", {"pdf", "svg"},
                         "the chart's file format (default: by OUT's extension)",
                         [&request](int format) {
                           // Index 1 is "svg" in the choice list, and any other index means "pdf".
                           request.format = format == 1 ? ChartFormat::Svg : ChartFormat::Pdf;
                         }));
  return table;
}

// Compares byte by byte through std::tolower. The unsigned char casts keep bytes above 127 from
// reaching tolower as negative values, and strings of different lengths never match.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// "1 Piano, 2 Alto Recorder"
std::string PartNames(const Score& score) {
  std::string names;
  for (std::size_t i = 0; i < score.parts.size(); ++i)
    names += (i > 0 ? ", " : "") + std::to_string(i + 1) + " " + score.parts[i].name;
  return names;
}

// The part --part names: a number from 1, or a name or id in any case.
std::optional<std::size_t> FindPart(const Score& score, const std::string& wanted) {
  // Only one to four digits count as a number, so std::stoul sees at most 9999 and cannot
  // overflow. "2" in a three-part score gives index 1, while "0" or "7" gives no part without
  // trying names, so a part whose name is one to four digits can only be reached by its number.
  if (!wanted.empty() && wanted.size() <= 4 &&
      std::all_of(wanted.begin(), wanted.end(),
                  [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
    const std::size_t number = std::stoul(wanted);
    if (number >= 1 && number <= score.parts.size()) return number - 1;
    return std::nullopt;
  }
  // Names are tried across every part before any id, so a later part's name beats an earlier
  // part's id.
  for (std::size_t i = 0; i < score.parts.size(); ++i)
    if (SameIgnoringCase(score.parts[i].name, wanted)) return i;
  for (std::size_t i = 0; i < score.parts.size(); ++i)
    if (SameIgnoringCase(score.parts[i].id, wanted)) return i;
  return std::nullopt;
}

// For OUT "-" the text goes to standard output; any other path goes through AtomicFileWriter. The
// || chain stops at the first step that fails, and writer.Error() gives that step's reason.
int WriteList(const std::string& text, const std::string& outPath, std::ostream& out,
              std::ostream& err) {
  if (outPath == "-") {
    out << text;
    // RunCli reports a failed write.
    return out ? kExitOk : kExitFailed;
  }
  AtomicFileWriter writer(outPath);
  if (!writer.Open() || !writer.Write(text) || !writer.Commit()) {
    WriteFailureLine(err, kName, outPath, "Cannot write list file", writer.Error());
    return kExitFailed;
  }
  out << "List written to " << outPath << "\n";
  return kExitOk;
}

}  // namespace

int RunPieceCommand(const std::vector<std::string>& args, const std::string& programDirectory,
                    std::ostream& out, std::ostream& err) {
  PieceRequest request;
  const auto operands = ParseCommandLine(kName, kOperands, PieceOptionTable(request), args, err);
  if (!operands) return kExitBadInput;
  const std::string& scorePath = (*operands)[0];
  const std::string& outPath = (*operands)[1];
  std::optional<std::string> error;
  // Without --list the format is settled before the score is read, so a bad OUT fails early. With
  // --list no format is needed and error stays empty.
  if (!request.list) error = ChooseChartFormat(outPath, request.format, "--list for text");
  if (error) {
    WriteFailureLine(err, kName, {}, *error);
    return kExitBadInput;
  }

  const ScoreReadResult read = ReadScoreFile(scorePath);
  if (!read.outcome) {
    WriteFailureLine(err, kName, read.outcome);
    return kExitBadInput;
  }
  const Score& score = read.score;
  // The default part is taken first and replaced only when --part names a part that exists.
  std::size_t partIndex = ChosenPart(score);
  if (request.part) {
    const auto found = FindPart(score, *request.part);
    if (!found) {
      WriteFailureLine(err, kName, scorePath,
                       "no part '" + EchoInput(*request.part) +
                           "' (the parts: " + EchoInput(PartNames(score), kPathEchoLimit) + ")");
      return kExitBadInput;
    }
    partIndex = *found;
  }
  const ScorePart& part = score.parts[partIndex];
  // A part without notes is refused before any fingering file is loaded.
  if (part.notes.empty()) {
    WriteFailureLine(err, kName, scorePath,
                     "the part '" + EchoInput(part.name) + "' has no notes to play");
    return kExitBadInput;
  }
  // --instrument overrides the size that ChosenSize derives from the part.
  const InstrumentSize size = request.size.value_or(ChosenSize(part));

  // The fingerings of the size's type: the built-in chart or the file.
  request.set.recorderType = RecorderTypeOfSize(size);
  // recorderType was set from the size just above, so the set loaded here at octave 0 belongs to
  // that size's recorder type, whatever FILE itself names.
  FingeringSet set;
  if (!LoadFingeringSet(request.set, 0, kName, set, err)) return kExitBadInput;
  // The summary is built for the chosen size, then FindTrillFingerings fills in its trills from
  // sets in the order they are pushed.
  PieceSummary summary = SummarizePart(part, size);
  // Trill fingerings from the set on view first, then the supplied files.
  std::vector<FingeringSearchSet> sets;
  // The first search set is captioned "the built-in chart" or the fingering file's base name.
  // *request.set.file is read only when the built-in view is off.
  sets.push_back(BuildSearchSet(set.builtInView
                                    ? std::string("the built-in chart")
                                    : std::filesystem::path(*request.set.file).filename().string(),
                                set.table, set.naming));
  // The supplied trill files are loaded with only the recorder type and name mode of the set on
  // view; every other naming field keeps its default.
  NoteNaming suppliedNaming;
  suppliedNaming.recorderType = set.naming.recorderType;
  suppliedNaming.enharmonicMode = set.naming.enharmonicMode;
  for (FingeringSearchSet& supplied : LoadSuppliedSearchSets(programDirectory, suppliedNaming).sets)
    sets.push_back(std::move(supplied));
  FindTrillFingerings(summary, sets);

  // The listing returns before paper and staff are worked out, so the page options have no effect
  // together with --list.
  if (request.list)
    return WriteList(PieceListing(score, partIndex, summary, set.naming), outPath, out, err);

  // Without --paper the locale's paper kind is used.
  request.options.paper = request.paper.value_or(LocalePaperKind());
  const ChartStaff staff{size, set.staff};
  const PieceChart chart = BuildPieceChart(score, part, summary, set.table, set.naming,
                                           set.displayTrill, request.options, staff);
  // An empty note list means no note of the part lies in the chosen size's range, which is
  // reported as bad input rather than as an empty chart.
  if (chart.options.notes.empty()) {
    WriteFailureLine(err, kName, scorePath,
                     "no note of the part '" + EchoInput(part.name) + "' lies in the " +
                         SizeKeyword(size) + "'s range (--instrument chooses another)");
    return kExitBadInput;
  }
  // request.format is dereferenced only here, on the chart path, after ChooseChartFormat was run
  // with it for OUT.
  return WriteChartFile(kName, {outPath, *request.format, chart.notes, chart.titles, chart.options},
                        out, err);
}

CliCommand PieceCommand() {
  return {
      .name = kName,
      .summary = "list or chart the fingerings a piece needs (MusicXML)",
      .operands = kOperands,
      .description =
          "Reads a score in MusicXML (.musicxml or .xml, or compressed .mxl) and writes what "
          "its recorder part needs: a chart to print (PDF or SVG, as the chart command writes "
          "it) with the piece's title and composer, the notes the part plays in pitch order "
          "with their fingerings, and a section of its trills, each with a trill fingering "
          "from the fingerings on view or the supplied trill files, or \"No trill fingering "
          "in the chart\". With --list the same is written as text: the parts, the notes "
          "with how often and in which bars they are played, the notes outside the "
          "instrument's range and the sizes that hold the whole part, chords and trills.\n\n"
          "The part is the first whose instrument is a recorder (by its sound or its name), "
          "else the first; its size from its sound or name (sopranino, soprano or descant, "
          "alto or treble, tenor, bass). A part's transposition is applied, a tied note "
          "counts once, a chord by its top note, grace notes are played and cue notes and "
          "rests are not; a trill's upper note follows the key, the bar's accidentals and an "
          "accidental mark over the trill.\n\n"
          "Only partwise scores are read; a timewise score, a file that is no MusicXML, an "
          "archive without META-INF/container.xml, anything that would make the reader load "
          "another file (a DTD or entities) and scores over 64 MB (or nested deeper than 64 "
          "levels) are refused. Notes written with --file FILE take that file's fingerings; "
          "its R record is overridden by the instrument's type.",
      .options = [] { return DescribeOptions(PieceOptionTable); },
      .exitFailed = "OUT was not written (not writable, or a text too long for a page)",
      .exitBadInput =
          "bad arguments, or a score, part or fingering file that cannot be used "
          "(no MusicXML, no such part, a part without notes or none in range)",
      .run =
          [](const CommandArgs& args, std::ostream& out, std::ostream& err) {
            // RunPieceCommand takes the directory as a parameter, and the table entry fills in the
            // running program's directory.
            return RunPieceCommand(args, GetProgramDirectory(), out, err);
          },
  };
}

}  // namespace holvinde::cli
