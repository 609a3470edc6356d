/*
 * Tests LoadFingeringFile, which reads an external or supplied fingering file into a
 * FingeringTable, NoteNaming and LoadedFileState and logs every line with its errors. The
 * LoaderTest fixture starts from a live state that no load produces, so Snapshot comparisons show
 * whether a load replaced everything or, on failure, nothing. External requests name the file by
 * path and put the log in currentDirectory; supplied kinds find their file by name under
 * programDirectory. A log can go to hvdlog.txt, to a logSink in 64 KiB pieces, or nowhere.
 * FailingFileAccess serves bytes from memory to make a read fail part way.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "FileTestSupport.h"
#include "core/data/BuiltInFingerings.h"
#include "core/files/DiskFileAccess.h"
#include "core/files/FingeringFileLoader.h"

namespace holvinde {
namespace {

using test::PathExists;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// A std::string copy of the title, so expected FileMessage values can be built with it like any
// other title.
const std::string kIoTitle(kFileIoErrorTitle);

// Everything a load may change, to tell that a failed load changed nothing.
struct LiveSnapshot {
  FingeringTable table;
  int recorderType;
  int customNames;
  std::array<NoteNameTable, 3> customNoteNames;
  NoteNameTable currentNoteNames;
  LoadedFileState file;

  // The defaulted comparison checks every member, so a load that touches any of them makes two
  // snapshots differ.
  bool operator==(const LiveSnapshot&) const = default;
};

class LoaderTest : public testing::Test {
 protected:
  // Every value set here differs from what a successful load leaves, so both "all replaced" and
  // "nothing changed" can be told apart.
  LoaderTest() {
    // A live set that no load produces: the built-in chart with a shade
    // flag, a heading, custom names and per-file state of another file.
    FillBuiltIn(table);
    table.SetShade(510, true);
    table.SetHeading(3, "Kept heading");
    naming.recorderType = kSoprano;
    naming.customNames = 1;
    naming.customNoteNames[0][4] = "La";
    SelectNoteNames(naming, 0);
    file.fileCaption = "Previous caption";
    file.staff.customStaff = 1;
    file.staff.staffTexts[1] = "Old staff";
    file.readMeAvailable = 1;
    file.readMeMode = 1;
    file.trillLocked = 1;
  }

  // Copies by value, so a later load cannot change the snapshot taken before it.
  LiveSnapshot Snapshot() const {
    return {table,
            naming.recorderType,
            naming.customNames,
            naming.customNoteNames,
            naming.currentNoteNames,
            file};
  }

  // Load External of a file written with `bytes`; the log goes to `folder`.
  LoadResult LoadExternal(const std::string& bytes) {
    WriteBytes(folder.PathOf("chart.txt"), bytes);
    return Load(ExternalRequest());
  }

  LoadRequest ExternalRequest() const {
    LoadRequest request;
    request.kind = LoadKind::External;
    request.chosenPath = folder.PathOf("chart.txt");
    request.currentDirectory = folder.Path();
    return request;
  }

  // Supplied kinds name no path: the loader joins LoadKindFileName(kind) to programDirectory.
  LoadRequest SuppliedRequest(LoadKind kind) const {
    LoadRequest request;
    request.kind = kind;
    request.programDirectory = folder.Path();
    return request;
  }

  // This overload reads from the disk; tests that need a failing read pass their own FileAccess to
  // the five-argument form.
  LoadResult Load(const LoadRequest& request) {
    return LoadFingeringFile(request, table, naming, file);
  }

  TempFolder folder;
  FingeringTable table;
  NoteNaming naming;
  LoadedFileState file;
};

// The last line has no line end in the input, yet it is logged with CR LF. The error line follows
// it, and the count closes the log without a line end. Errors are reported in loadMessage, not as
// message boxes.
TEST_F(LoaderTest, LogOfTwoLinesAsTheFormatShowsIt) {
  const LoadResult result = LoadExternal("Nfn1\r\nXyz");
  EXPECT_TRUE(result.outcome.ok);
  EXPECT_EQ(ReadBytes(folder.PathOf("hvdlog.txt")),
            "Nfn1\r\nXyz\r\n->ERROR on line above: Invalid record code (column 1)\r\n1 errors");
  EXPECT_EQ(result.errorCount, 1);
  EXPECT_EQ(result.loadMessage,
            "Some errors detected - see HVDLOG.TXT (records with no errors were loaded)");
  EXPECT_TRUE(LoadMessages(result).empty());
}

// A blank line and a line starting with a space pass without error. A bare LF is logged as CR LF,
// and the 250-byte comment is cut to 200 bytes in the log. "F10dr1100" has one digit too many for
// a reference, and V286 fails the version test.
TEST_F(LoaderTest, LogHoldsEveryLineAsSeenWithItsErrors) {
  const std::string longComment = "*" + std::string(249, '-');
  const std::string input =
      "CChart\r\n"
      "\r\n" +
      longComment +
      "\n"
      "F00dc-c-c-c-c-c-c-c-c-c-o-00\r\n"
      "Nfn1\n"
      "F00d,c-,c-c-c-,c-c-,c-c-c-c-,o-,00\r\n"
      "IStandard\r\n"
      "F10dr1100\r\n"
      "V286\r\n"
      " indented comment\r\n"
      "Nrm0";
  const LoadResult result = LoadExternal(input);
  const std::string expected =
      "CChart\r\n"
      "\r\n" +
      longComment.substr(0, 200) +
      "\r\n"
      "F00dc-c-c-c-c-c-c-c-c-c-o-00\r\n"
      "->ERROR on line above: F record - invalid - no preceeding N record\r\n"
      "Nfn1\r\n"
      "F00d,c-,c-c-c-,c-c-,c-c-c-c-,o-,00\r\n"
      "IStandard\r\n"
      "F10dr1100\r\n"
      "->ERROR on line above: F record - invalid - Reference record specification is "
      "incorrect\r\n"
      "V286\r\n"
      "->ERROR on line above: Version test failed - warning issued\r\n"
      " indented comment\r\n"
      "Nrm0\r\n"
      "3 errors";
  EXPECT_EQ(ReadBytes(folder.PathOf("hvdlog.txt")), expected);
  EXPECT_EQ(result.errorCount, 3);
  // Good records were loaded all the same.
  EXPECT_EQ(table.Code(0), "dc-c-c-c-c-c-c-c-c-c-o-00");
  EXPECT_EQ(table.Text(0), "Standard");
  EXPECT_EQ(file.fileCaption, "Chart");
  // The version warning comes after the load.
  ASSERT_EQ(LoadMessages(result).size(), 1u);
  EXPECT_EQ(LoadMessages(result)[0].title, "Version Error");
  EXPECT_EQ(LoadMessages(result)[0].text,
            "External file requires more recent version of Program to display properly. See "
            "Help for how to get latest version.");
  EXPECT_EQ(LoadMessages(result)[0].icon, MessageIcon::Warning);
}

// The new log, 24 bytes, replaces the longer old one entirely; nothing of the old text remains
// past its end.
TEST_F(LoaderTest, NoErrorLogEndsWithZeroErrorsAndReplacesAnOldLog) {
  WriteBytes(folder.PathOf("hvdlog.txt"), "old log that is much longer than the new one");
  const LoadResult result = LoadExternal("*Only a comment\n");
  EXPECT_EQ(ReadBytes(folder.PathOf("hvdlog.txt")), "*Only a comment\r\n0 errors");
  EXPECT_EQ(result.loadMessage, "File loaded OK; no errors detected");
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"chart.txt", "hvdlog.txt"}));
}

// With writeLogFile false, the log reaches only the sink. Each "Q" line is refused with one error
// line, so 50000 lines give 50000 errors.
TEST_F(LoaderTest, LogGoesToTheSinkInBoundedPiecesAndWritesNoFile) {
  LoadRequest request = ExternalRequest();
  request.writeLogFile = false;
  std::string log;
  std::size_t largestPiece = 0;
  std::vector<std::size_t> pieceSizes;
  request.logSink = [&](std::string_view piece) {
    log += piece;
    largestPiece = std::max(largestPiece, piece.size());
    pieceSizes.push_back(piece.size());
  };
  // 50,000 refused lines make a log of about 3 MB.
  std::string input;
  for (int i = 0; i < 50000; ++i) input += "Q\n";
  WriteBytes(request.chosenPath, input);
  const LoadResult result = Load(request);
  EXPECT_TRUE(result.outcome.ok);
  std::string expected;
  for (int i = 0; i < 50000; ++i)
    expected += "Q\r\n->ERROR on line above: Invalid record code (column 1)\r\n";
  expected += "50000 errors";
  EXPECT_EQ(log, expected);
  // The log was handed over as it grew, not gathered whole.
  EXPECT_LT(largestPiece, 256u * 1024u);
  // Every piece but the last fills 64 KiB to the byte, the size that
  // standard output writes out without copying it first.
  ASSERT_GT(pieceSizes.size(), 2u);
  for (std::size_t i = 0; i + 1 < pieceSizes.size(); ++i)
    EXPECT_EQ(pieceSizes[i], 64u * 1024u) << "piece " << i;
  // Turning off the file write leaves no hvdlog.txt at all, not even an empty one.
  EXPECT_FALSE(PathExists(folder.PathOf("hvdlog.txt")));
}

// The log repeats most lines as the input holds them; lines that read
// otherwise (a bare LF, a line cut to 200 bytes, a last line without its end)
// and the error lines must come out in their place whatever the reads and
// lines around them. Lines of every kind and length, over many read blocks,
// against the log's rule applied line by line.
TEST_F(LoaderTest, LogOfManyBlocksReadsAsItsLinesOneByOne) {
  // A bare LF appears twice among the four ends, so about half the lines end that way; "\r\r\n"
  // leaves a CR inside the line.
  const std::string ends[] = {"\r\n", "\n", "\r\r\n", "\n"};
  for (const bool withFinalEnd : {true, false}) {
    SCOPED_TRACE(withFinalEnd ? "last line ended" : "last line without end");
    std::string input = "\xEF\xBB\xBF";  // a byte-order mark, not logged
    std::string expected;
    int errors = 0;
    // A fixed linear congruential sequence, so every run builds the same input.
    unsigned state = 7;
    for (int line = 0; line < 6000; ++line) {
      state = state * 1103515245u + 12345u;
      // Lengths around 200 and across whole blocks of 64 KiB.
      const std::size_t length = line % 997 == 5 ? 70000 : (state >> 8) % 260;
      // About one line in five starts with Q, which the loader refuses; the rest start with "*"
      // and pass as comments.
      const bool refused = (state >> 20) % 5 == 0;
      std::string text = refused ? "Q" : "*";
      text += std::string(length, static_cast<char>('a' + line % 26));
      const std::string& end = ends[(state >> 24) % 4];
      input += text;
      const bool last = line == 5999;
      // The last line is left without its end in one of the two passes.
      if (!last || withFinalEnd) input += end;
      std::string logged = text.substr(0, 200);
      // With "\r\r\n", the line read is the text plus one CR, and the log keeps that CR only if it
      // falls within the first 200 bytes. For example, "*ab" logs "*ab\r" and then CR LF.
      if (end == "\r\r\n" && text.size() < 200) logged += '\r';
      expected += logged + "\r\n";
      if (refused) {
        expected += "->ERROR on line above: Invalid record code (column 1)\r\n";
        ++errors;
      }
    }
    expected += std::to_string(errors) + " errors";

    LoadRequest request = ExternalRequest();
    request.writeLogFile = false;
    std::string log;
    request.logSink = [&](std::string_view piece) { log += piece; };
    WriteBytes(request.chosenPath, input);
    const LoadResult result = Load(request);
    EXPECT_TRUE(result.outcome.ok);
    EXPECT_EQ(result.errorCount, errors);
    EXPECT_EQ(log, expected);
    // The log file holds the same.
    request.writeLogFile = true;
    Load(request);
    EXPECT_EQ(ReadBytes(folder.PathOf("hvdlog.txt")), expected);
  }
}

// Without a sink or a log file the load still runs, counts the refused line and stores the good
// record.
TEST_F(LoaderTest, NoSinkNoLogFileMakesNoLog) {
  LoadRequest request = ExternalRequest();
  request.writeLogFile = false;
  WriteBytes(request.chosenPath, "Q\nNfn1\nF00dmX\n");
  const LoadResult result = Load(request);
  EXPECT_TRUE(result.outcome.ok);
  EXPECT_EQ(result.errorCount, 1);
  EXPECT_EQ(table.Code(0), "dmX");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"chart.txt"});
}

// A supplied file writes no log, so its message points to Help instead of HVDLOG.TXT.
TEST_F(LoaderTest, SuppliedFileWritesNoLogAndPointsToHelp) {
  WriteBytes(folder.PathOf("learn.txt"), "Nfn1\nXyz\n");
  const LoadResult result = Load(SuppliedRequest(LoadKind::Learn));
  EXPECT_TRUE(result.outcome.ok);
  EXPECT_EQ(result.errorCount, 1);
  EXPECT_EQ(result.loadMessage,
            "Some errors detected - see Autoload in HELP for how to diagnose the problem");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"learn.txt"});
}

// Only the read records remain; the built-in chart, the shade at 510 and "Kept heading" are gone.
// "Ishade" sets the shade flag of slot 510 and leaves its text "Text" in place.
TEST_F(LoaderTest, SuccessfulLoadReplacesTheWholeSet) {
  const LoadResult result =
      LoadExternal("Nbf1\r\nF10dr110\r\nIText\r\nIshade\r\nH1Others\r\nNng3\r\nF99dmTop\r\n");
  ASSERT_TRUE(result.outcome.ok);
  FingeringTable expected;
  expected.SetCode(510, "dr110");
  expected.SetText(510, "Text");
  expected.SetShade(510, true);
  expected.SetHeading(1, "Others");
  expected.SetCode(3699, "dmTop");
  EXPECT_EQ(table, expected);  // heading 3 is the default again, the chart is gone
  // Caption, staff, ReadMe and trill state all return to their defaults when the file does not set
  // them.
  EXPECT_EQ(file, LoadedFileState{});
  EXPECT_EQ(naming.recorderType, kSoprano);  // no R record: unchanged
  EXPECT_EQ(naming.customNames, 0);
  // Custom names are switched off and the default note names are selected again.
  EXPECT_EQ(naming.currentNoteNames, kFullNamesFromC);
  EXPECT_TRUE(result.trillSwitchEnabled);
  EXPECT_FALSE(result.customTypeDisplay);
  EXPECT_FALSE(result.readMeButtonVisible);
  EXPECT_FALSE(result.readMeView);
}

// An empty file still succeeds and clears the set; its log holds only the count.
TEST_F(LoaderTest, EmptyFileLoadsAnEmptySet) {
  const LoadResult result = LoadExternal("");
  EXPECT_TRUE(result.outcome.ok);
  EXPECT_EQ(table, FingeringTable{});
  EXPECT_EQ(file.fileCaption, "");
  EXPECT_EQ(result.loadMessage, "File loaded OK; no errors detected");
  EXPECT_EQ(ReadBytes(folder.PathOf("hvdlog.txt")), "0 errors");
}

// Rb selects the bass recorder, and O2 fills staff entry 1. N records with ";name" set custom
// names: octave 2 takes octave 1's names where none are given, and octave 3 takes them wholly.
// request.octave 1 selects octave 2, and note 2 names the caption "Re2, octave 2". Unnamed notes
// read " ". Nrm1 opens the ReadMe view.
TEST_F(LoaderTest, FileStateAndWhatTheWindowDoes) {
  LoadRequest request = SuppliedRequest(LoadKind::Normtril);
  request.octave = 1;
  request.note = 2;
  WriteBytes(folder.PathOf("normtril.txt"),
             "Rb\nCTrills\nO2staff.bmp,Staff\nNfn1;Do\nNgn1;Re\nNgn2;Re2\n"
             "F00dc-c-c-c-c-c-c-c-c-c-o-20\nNrm1\nF00dmRead me\n");
  const LoadResult result = Load(request);
  ASSERT_TRUE(result.outcome.ok);
  EXPECT_EQ(result.errorCount, 0);
  EXPECT_EQ(naming.recorderType, kBass);
  EXPECT_EQ(file.fileCaption, "Trills");
  EXPECT_EQ(file.staff.picturePaths[1], "staff.bmp");
  EXPECT_EQ(file.staff.staffTexts[1], "Staff");
  // Loading the Normtril kind locks the trill setting and turns the trill switch off.
  EXPECT_EQ(file.trillLocked, 1);
  EXPECT_FALSE(result.trillSwitchEnabled);
  // Custom names: octave 2 and 3 completed from octave 1, octave 2 selected.
  EXPECT_TRUE(result.customTypeDisplay);
  EXPECT_EQ(naming.customNoteNames[2][0], "Do");
  EXPECT_EQ(naming.currentNoteNames[0], "Do");
  EXPECT_EQ(naming.currentNoteNames[2], "Re2");
  EXPECT_EQ(naming.currentNoteNames[4], " ");
  EXPECT_EQ(result.noteCaption, "Re2, octave 2");
  EXPECT_TRUE(result.readMeButtonVisible);
  EXPECT_TRUE(result.readMeView);
  EXPECT_EQ(table.Code(4000), "dmRead me");
  EXPECT_EQ(result.source, 2);
  EXPECT_EQ(result.quickLoad, 1);
  EXPECT_TRUE(LoadMessages(result).empty());
}

TEST_F(LoaderTest, ReadMeNotShownWithMode0) {
  const LoadResult result = LoadExternal("Nrm0\nF00dmRead me\n");
  EXPECT_TRUE(result.readMeButtonVisible);
  EXPECT_FALSE(result.readMeView);
  EXPECT_EQ(file.readMeMode, 0);
}

// Only the last V record decides whether a warning appears. V900 still counts as an error even
// though V285, which passes, clears the warning.
TEST_F(LoaderTest, LastVersionRecordDecidesTheWarning) {
  const LoadResult passedLast = LoadExternal("V900\nV285\n");
  EXPECT_TRUE(LoadMessages(passedLast).empty());
  EXPECT_EQ(passedLast.errorCount, 1);
  const LoadResult failedLast = LoadExternal("V100\nV286\n");
  ASSERT_EQ(LoadMessages(failedLast).size(), 1u);
  EXPECT_EQ(LoadMessages(failedLast)[0].title, "Version Error");
}

// Every supplied kind reports source 2, and the four trill or chart kinds get quickLoad 1 to 4.
// German, Autoload (source 1) and External loads report quickLoad -1.
TEST_F(LoaderTest, SourceAndQuickLoadByKind) {
  const std::vector<std::pair<LoadKind, int>> supplied = {{LoadKind::Normtril, 1},
                                                          {LoadKind::Turntril, 2},
                                                          {LoadKind::Learn, 3},
                                                          {LoadKind::Tamsket, 4},
                                                          {LoadKind::German, -1}};
  for (const auto& [kind, quickLoad] : supplied) {
    WriteBytes(folder.PathOf(std::string(LoadKindFileName(kind))), "");
    const LoadResult result = Load(SuppliedRequest(kind));
    EXPECT_TRUE(result.outcome.ok) << LoadKindFileName(kind);
    EXPECT_EQ(result.path, folder.PathOf(std::string(LoadKindFileName(kind))));
    EXPECT_EQ(result.source, 2);
    EXPECT_EQ(result.quickLoad, quickLoad);
  }
  WriteBytes(folder.PathOf("hvdauto.txt"), "");
  const LoadResult autoload = Load(SuppliedRequest(LoadKind::Autoload));
  EXPECT_TRUE(autoload.outcome.ok);
  EXPECT_EQ(autoload.source, 1);
  EXPECT_EQ(autoload.quickLoad, -1);
  const LoadResult external = LoadExternal("");
  EXPECT_EQ(external.source, 2);
  EXPECT_EQ(external.quickLoad, -1);
}

// Loads that cannot start: the message and a live set that did not change.
// What lies where the file should be.
enum class AtPath { Nothing, Folder, Fifo, ZeroDevice, RandomDevice };

struct OpenFailureCase {
  const char* name;
  LoadKind kind;
  AtPath atPath;
  std::vector<FileMessage> messages;
};

void PrintTo(const OpenFailureCase& c, std::ostream* os) {
  *os << c.name;
}

class OpenFailures : public LoaderTest, public testing::WithParamInterface<OpenFailureCase> {};

// Whatever blocks the open, the load fails before anything changes: no live state, no load message
// and no log file. It keeps the system's error code and the path tried.
TEST_P(OpenFailures, ChangeNothing) {
  const OpenFailureCase& c = GetParam();
  LoadRequest request = c.kind == LoadKind::External ? ExternalRequest() : SuppliedRequest(c.kind);
  const std::string path = c.kind == LoadKind::External
                               ? request.chosenPath
                               : folder.PathOf(std::string(LoadKindFileName(c.kind)));
  switch (c.atPath) {
    case AtPath::Nothing:
      break;
    case AtPath::Folder:
      std::filesystem::create_directory(path);
      break;
    case AtPath::Fifo:
      // No writer ever comes: opening it for reading would wait for ever.
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
      break;
    case AtPath::ZeroDevice:
      // Device files are not regular files and must be refused, including one that never reaches
      // an end of file.
      std::filesystem::create_symlink("/dev/zero", path);
      break;
    case AtPath::RandomDevice:
      std::filesystem::create_symlink("/dev/urandom", path);
      break;
  }
  const LiveSnapshot before = Snapshot();
  const LoadResult result = Load(request);
  EXPECT_FALSE(result.outcome.ok);
  std::vector<FileMessage> expected = c.messages;
  // A title of PATH is swapped for the path, which is known only once the fixture's folder exists.
  for (auto& message : expected)
    if (message.title == "PATH") message.title = path;
  EXPECT_EQ(LoadMessages(result), expected);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(result.loadMessage.empty());
  EXPECT_FALSE(PathExists(folder.PathOf("hvdlog.txt")));
  EXPECT_TRUE(result.outcome.reason) << "the system's reason is kept";
  EXPECT_EQ(result.outcome.path, path);
}

const FileMessage kCannotOpenAtPath{"Cannot open input file (Used by another program?)", "PATH"};
const FileMessage kCannotOpenExternal{"Cannot open input file (Used by another program?)",
                                      kIoTitle};
const FileMessage kAutoloadUnopenable{
    "Found HVDAUTO.TXT, but unable to open it (Used by another program?)", kIoTitle};

// A missing Autoload file fails without any message, while every other kind reports why. Supplied
// kinds title their messages with the file's path; External uses the file I/O title.
INSTANTIATE_TEST_SUITE_P(
    Loader, OpenFailures,
    testing::Values(
        OpenFailureCase{"AutoloadMissing", LoadKind::Autoload, AtPath::Nothing, {}},
        OpenFailureCase{
            "AutoloadUnopenable", LoadKind::Autoload, AtPath::Folder, {kAutoloadUnopenable}},
        OpenFailureCase{"AutoloadFifo", LoadKind::Autoload, AtPath::Fifo, {kAutoloadUnopenable}},
        OpenFailureCase{"AutoloadRandomDevice",
                        LoadKind::Autoload,
                        AtPath::RandomDevice,
                        {kAutoloadUnopenable}},
        OpenFailureCase{"SuppliedMissing",
                        LoadKind::Turntril,
                        AtPath::Nothing,
                        {{"Missing file, cannot open", "PATH"}}},
        OpenFailureCase{
            "SuppliedUnopenable", LoadKind::Tamsket, AtPath::Folder, {kCannotOpenAtPath}},
        OpenFailureCase{"SuppliedFifo", LoadKind::Normtril, AtPath::Fifo, {kCannotOpenAtPath}},
        OpenFailureCase{
            "SuppliedZeroDevice", LoadKind::Learn, AtPath::ZeroDevice, {kCannotOpenAtPath}},
        OpenFailureCase{"ExternalMissing",
                        LoadKind::External,
                        AtPath::Nothing,
                        {{"Requested file does not exist", kIoTitle}}},
        OpenFailureCase{
            "ExternalUnopenable", LoadKind::External, AtPath::Folder, {kCannotOpenExternal}},
        OpenFailureCase{"ExternalFifo", LoadKind::External, AtPath::Fifo, {kCannotOpenExternal}},
        OpenFailureCase{
            "ExternalZeroDevice", LoadKind::External, AtPath::ZeroDevice, {kCannotOpenExternal}},
        OpenFailureCase{"ExternalRandomDevice",
                        LoadKind::External,
                        AtPath::RandomDevice,
                        {kCannotOpenExternal}}),
    [](const auto& info) { return info.param.name; });

// The log is opened before any record is read, so a missing log folder stops the load with the
// live state untouched.
TEST_F(LoaderTest, LogThatCannotBeCreatedStopsTheLoad) {
  LoadRequest request = ExternalRequest();
  request.currentDirectory = folder.PathOf("no-such-folder");
  WriteBytes(request.chosenPath, "Nfn1\nF00dmNew\n");
  const LiveSnapshot before = Snapshot();
  const LoadResult result = Load(request);
  EXPECT_FALSE(result.outcome.ok);
  EXPECT_EQ(
      LoadMessages(result),
      (std::vector<FileMessage>{
          {"Unable to open output LOG file. Therefore unable to process input file", kIoTitle}}));
  EXPECT_EQ(Snapshot(), before);
}

// A folder where the log file belongs gives is_a_directory, with the log's path, not the input's,
// in the outcome.
TEST_F(LoaderTest, FolderAtTheLogPathStopsTheLoad) {
  std::filesystem::create_directories(folder.PathOf("hvdlog.txt/inside"));
  const LiveSnapshot before = Snapshot();
  const LoadResult result = LoadExternal("Nfn1\nF00dmNew\n");
  EXPECT_FALSE(result.outcome.ok);
  EXPECT_EQ(
      LoadMessages(result),
      (std::vector<FileMessage>{
          {"Unable to open output LOG file. Therefore unable to process input file", kIoTitle}}));
  EXPECT_EQ(result.outcome.reason, std::make_error_code(std::errc::is_a_directory));
  EXPECT_EQ(result.outcome.path, folder.PathOf("hvdlog.txt"));
  EXPECT_EQ(Snapshot(), before);
  // No temporary log is left behind.
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"chart.txt", "hvdlog.txt"}));
}

// The three-byte UTF-8 mark before the first record is dropped, so "Nfn1" is read as the first
// record and is the first line logged.
TEST_F(LoaderTest, Utf8ByteOrderMarkIsSkippedAndNotLogged) {
  const LoadResult result = LoadExternal("\xEF\xBB\xBFNfn1\r\nF00dmFirst\r\n");
  EXPECT_TRUE(result.outcome.ok);
  EXPECT_EQ(result.errorCount, 0);
  EXPECT_EQ(table.Code(0), "dmFirst");
  EXPECT_EQ(ReadBytes(folder.PathOf("hvdlog.txt")), "Nfn1\r\nF00dmFirst\r\n0 errors");
}

// UTF-16 text in the byte orders and forms editors write it.
std::string Utf16(std::string_view text, bool bigEndian, bool withMark) {
  std::string bytes = withMark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
  for (char c : text) bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  return bytes;
}

// All four UTF-16 forms are refused before the log is touched, so the old log stays as it was.
TEST_F(LoaderTest, Utf16IsRefusedWholeWithAHintAndChangesNothing) {
  WriteBytes(folder.PathOf("hvdlog.txt"), "previous log");
  for (const bool bigEndian : {false, true}) {
    for (const bool withMark : {false, true}) {
      SCOPED_TRACE(std::string(bigEndian ? "big" : "little") + (withMark ? " with" : " without"));
      const LiveSnapshot before = Snapshot();
      const LoadResult result = LoadExternal(Utf16("Nfn1\r\nF00dmFirst\r\n", bigEndian, withMark));
      EXPECT_FALSE(result.outcome.ok);
      EXPECT_EQ(LoadMessages(result),
                (std::vector<FileMessage>{{std::string(kUtf16FileMessage), kIoTitle}}));
      EXPECT_EQ(Snapshot(), before);
      EXPECT_EQ(ReadBytes(folder.PathOf("hvdlog.txt")), "previous log");
      EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"chart.txt", "hvdlog.txt"}));
    }
  }
  // A supplied file names itself in the title, as its other messages do.
  WriteBytes(folder.PathOf("learn.txt"), Utf16("Nfn1\r\n", false, true));
  const LoadResult supplied = Load(SuppliedRequest(LoadKind::Learn));
  EXPECT_FALSE(supplied.outcome.ok);
  EXPECT_EQ(
      LoadMessages(supplied),
      (std::vector<FileMessage>{{std::string(kUtf16FileMessage), folder.PathOf("learn.txt")}}));
}

std::string Utf32(std::string_view text, bool bigEndian, bool withMark) {
  using namespace std::string_literals;
  // The little-endian UTF-32 mark begins with the two bytes of the little-endian UTF-16 mark.
  std::string bytes = withMark ? (bigEndian ? "\0\0\xFE\xFF"s : "\xFF\xFE\0\0"s) : "";
  for (char c : text)
    bytes += bigEndian ? std::string{'\0', '\0', '\0', c} : std::string{c, '\0', '\0', '\0'};
  return bytes;
}

// UTF-32 is named as such, not as UTF-16, whose little-endian mark begins
// the UTF-32 one.
TEST_F(LoaderTest, Utf32IsRefusedWholeAndNamedAsUtf32) {
  WriteBytes(folder.PathOf("hvdlog.txt"), "previous log");
  for (const bool bigEndian : {false, true}) {
    for (const bool withMark : {false, true}) {
      SCOPED_TRACE(std::string(bigEndian ? "big" : "little") + (withMark ? " with" : " without"));
      const LiveSnapshot before = Snapshot();
      const LoadResult result = LoadExternal(Utf32("Nfn1\r\nF00dmFirst\r\n", bigEndian, withMark));
      EXPECT_FALSE(result.outcome.ok);
      EXPECT_EQ(LoadMessages(result),
                (std::vector<FileMessage>{{std::string(kUtf32FileMessage), kIoTitle}}));
      EXPECT_EQ(Snapshot(), before);
      EXPECT_EQ(ReadBytes(folder.PathOf("hvdlog.txt")), "previous log");
    }
  }
}

// A single NUL among 8-bit text does not make the file UTF-16, and the NUL is kept in the stored
// code.
TEST_F(LoaderTest, EightBitTextWithAStrayNulIsNoUtf16) {
  const LoadResult result = LoadExternal(std::string("Nfn1\r\nF00dmA\0B\r\n", 16));
  EXPECT_TRUE(result.outcome.ok);
  EXPECT_EQ(table.Code(0), std::string("dmA\0B", 5));
}

// Serves a file from memory in small reads and fails after a number of them.
class FailingFileAccess : public FileAccess {
 public:
  // Every reader it opens starts over at the first byte with the same number of good reads.
  FailingFileAccess(std::string bytes, int goodReads)
      : bytes_(std::move(bytes)), goodReads_(goodReads) {}
  // Reports every path as present, so an External load goes ahead with no chart.txt on disk.
  bool Exists(const std::string&) const override { return true; }
  std::unique_ptr<InputFile> OpenForReading(const std::string&, std::error_code&) const override {
    return std::make_unique<Input>(bytes_, goodReads_);
  }

 private:
  class Input : public InputFile {
   public:
    Input(std::string bytes, int goodReads) : bytes_(std::move(bytes)), left_(goodReads) {}
    long Read(char* buffer, std::size_t size) override {
      // After `goodReads` calls every read returns -1; with 5, reads one to five succeed and the
      // sixth fails.
      if (left_-- <= 0) return -1;
      // At most 16 bytes per read, so 5 good reads cover only the first 80 bytes. At the end of
      // the bytes the count is 0, which reads as end of file.
      const std::size_t n = std::min<std::size_t>({size, 16, bytes_.size() - at_});
      bytes_.copy(buffer, n, at_);
      at_ += n;
      return static_cast<long>(n);
    }

   private:
    std::string bytes_;
    std::size_t at_ = 0;
    int left_;
  };

  std::string bytes_;
  int goodReads_;
};

// The read fails after most records have been parsed, yet the live state is unchanged and the
// folder stays empty. The records take effect, and the External log is written, only once the
// whole file has been read.
TEST_F(LoaderTest, ReadErrorPartWayChangesNothing) {
  const std::string bytes =
      "CNew "
      "caption\nRb\nNfn1;Do\nO1staff.bmp\nNrm1\nF00dmNew\nH0New\nF01dc-c-c-c-c-c-c-c-c-c-o-20\n";
  for (LoadKind kind : {LoadKind::External, LoadKind::Learn}) {
    LoadRequest request = kind == LoadKind::External ? ExternalRequest() : SuppliedRequest(kind);
    const FailingFileAccess files(bytes, 5);  // 80 bytes, most of the records
    const LiveSnapshot before = Snapshot();
    const LoadResult result = LoadFingeringFile(request, table, naming, file, files);
    EXPECT_FALSE(result.outcome.ok);
    EXPECT_EQ(LoadMessages(result),
              (std::vector<FileMessage>{{"Cannot read input file", result.path}}));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(folder.Entries().empty());  // no log, no temporary file
  }
  // The same bytes read to their end do load.
  const FailingFileAccess whole(bytes, 100);
  EXPECT_TRUE(LoadFingeringFile(ExternalRequest(), table, naming, file, whole).outcome.ok);
  EXPECT_EQ(file.fileCaption, "New caption");
  EXPECT_EQ(file.trillLocked, 1);
}

// A folder counts as existing but cannot be opened for reading, and an empty path does not exist.
// A file read gives its byte count and then 0 at its end.
TEST(DiskFileAccess, FolderExistsButIsNoFile) {
  TempFolder folder;
  const DiskFileAccess disk;
  std::error_code error;
  EXPECT_TRUE(disk.Exists(folder.Path()));
  EXPECT_EQ(disk.OpenForReading(folder.Path(), error), nullptr);
  EXPECT_EQ(error, std::make_error_code(std::errc::is_a_directory));
  EXPECT_FALSE(disk.Exists(folder.PathOf("none")));
  EXPECT_FALSE(disk.Exists(""));
  WriteBytes(folder.PathOf("f"), "abc");
  auto input = disk.OpenForReading(folder.PathOf("f"), error);
  ASSERT_NE(input, nullptr);
  char buffer[8];
  EXPECT_EQ(input->Read(buffer, sizeof buffer), 3);
  EXPECT_EQ(input->Read(buffer, sizeof buffer), 0);
}

}  // namespace
}  // namespace holvinde
