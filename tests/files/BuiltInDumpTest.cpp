/*
 * Checks the CR LF text dump of the built-in fingering chart and the save that writes it to disk.
 * BuiltInDumpText renders a table filled by FillBuiltIn, and DumpLines splits it so the tests can
 * count line kinds, match fixed runs found by their first line, and check the "Referenced by"
 * lines derived from reference codes. SaveBuiltIn takes a path, the live table, a kept-aside table
 * and a built-in-view flag, and returns an Outcome. The tests load the saved file back through
 * LoadFingeringFile, and check that failed opens and writes report a message, path and system
 * reason while leaving the live table as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "FileTestSupport.h"
#include "core/data/BuiltInFingerings.h"
#include "core/files/BuiltInDump.h"
#include "core/files/FingeringFileLoader.h"

namespace holvinde {
namespace {

using test::ReadBytes;
using test::SplitCrLfLines;
using test::TempFolder;

// A fresh table holds only what FillBuiltIn puts in it, so every dump built from it is the same
// text.
FingeringTable BuiltInTable() {
  FingeringTable table;
  FillBuiltIn(table);
  return table;
}

// EXPECT rather than ASSERT, so a dump with a line not ended by CR LF fails the test but still
// returns the lines split before that point.
std::vector<std::string> DumpLines() {
  std::vector<std::string> lines;
  EXPECT_TRUE(SplitCrLfLines(BuiltInDumpText(BuiltInTable()), lines));
  return lines;
}

// The lines from `first` on, as many as `expected` has.
void ExpectRun(const std::vector<std::string>& lines, const std::string& first,
               const std::vector<std::string>& expected) {
  // Only the first line equal to `first` is used; the run must start with that line because
  // `expected` lists it as its own first entry.
  const auto at = std::find(lines.begin(), lines.end(), first);
  ASSERT_NE(at, lines.end()) << first;
  // Keeps the slice below from running past the end when the match lies among the last lines.
  ASSERT_LE(expected.size(), static_cast<std::size_t>(lines.end() - at));
  EXPECT_EQ(std::vector<std::string>(at, at + static_cast<long>(expected.size())), expected);
}

// Exact counts pin the layout of the whole chart, so an added or dropped note block, reference
// line or text line fails here even if every run checked elsewhere still matches.
TEST(BuiltInDumpText, HasTheShapeOfTheChart) {
  const std::vector<std::string> lines = DumpLines();
  EXPECT_EQ(lines.size(), 427u);
  auto count = [&](auto pred) { return std::count_if(lines.begin(), lines.end(), pred); };
  EXPECT_EQ(count([](const std::string& l) { return l.size() > 200; }), 0);
  // Reference lines start with exactly this prefix; the test below shows each one names the note
  // and slot that point at the F record above it.
  EXPECT_EQ(count([](const std::string& l) { return l.rfind("* Referenced by: ", 0) == 0; }), 34);
  // Each note block ends in a line of 35 asterisks, and one more such line closes the ReadMe part
  // of the head.
  EXPECT_EQ(count([](const std::string& l) { return l == std::string(35, '*'); }), 36);
  EXPECT_EQ(count([](const std::string& l) { return l[0] == 'I'; }), 84);
  // The two F records of the ReadMe part in the head are counted on top of those in the note
  // blocks.
  EXPECT_EQ(count([](const std::string& l) { return l[0] == 'F'; }), 175 + 2);
}

// The head has a caption record, the H0 to Hd headings, a commented-out R record and the ReadMe
// note. After H9 the heading digit goes on as a letter, so "Ha" carries "Page 10".
TEST(BuiltInDumpText, StartsWithCaptionHeadingsAndReadMe) {
  const std::vector<std::string> lines = DumpLines();
  // ASSERT so that building `head` never reads past a shorter dump.
  ASSERT_GE(lines.size(), 29u);
  const std::vector<std::string> head(lines.begin(), lines.begin() + 29);
  EXPECT_EQ(head, (std::vector<std::string>{
                      "CThis is the caption record for the built-in fingerings",
                      "*Change the above record to your own caption (80 chars max)",
                      "H0Standard",
                      "H1Alternates",
                      "H2Alternates - Page 2",
                      "H3Alternates - Page 3",
                      "H4Alternates - Page 4",
                      "H5Alternates - Page 5",
                      "H6Alternates - Page 6",
                      "H7Alternates - Page 7",
                      "H8Alternates - Page 8",
                      "H9Alternates - Page 9",
                      "HaAlternates - Page 10",
                      "HbAlternates - Page 11",
                      "HcAlternates - Page 12",
                      "HdAlternates - Page 13",
                      "*Change the above records to change the \"Standard\" and \"Alternate\" "
                      "headings",
                      "*Ra",
                      "*To start with different recorder, delete asterisk from above record",
                      "*and change the character following the 'R'",
                      "*(Ra = alto; Rs = soprano; Rb = bass)",
                      "***** External ReadMe records *****",
                      "*Change column 4 of next record to a 1 to have ReadMe displayed on Load",
                      "Nrm0",
                      "F00dmThis external file contains a dump of the builtin fingerings",
                      "F05dmYou can change it to implement your own fingerings",
                      std::string(35, '*'),
                      "*Note: F, Octave 1 (0)",
                      "Nfn1",
                  }));
}

// In the Ab block, F10 gets a reference line because slot 510 (Bb, F10) holds "dr110". The digit 1
// points two semitones, or 200 slots, down: 500 - 200 = 300, and "10" picks F10 of that note. The
// "I" text records of the Bb block follow the F record they belong to, after any reference line.
TEST(BuiltInDumpText, NotesThreeAndFiveOfOctaveOne) {
  const std::vector<std::string> lines = DumpLines();
  ExpectRun(lines, "*Note: Ab, Octave 1 (300)",
            {"*Note: Ab, Octave 1 (300)", "Naf1", "F00d,c-,c-c-c-,c-c-,c-o-o-o-,o-,00",
             "F10h,c-,c-c-c-,c-c1,c-o-o-o-,o-,00", "* Referenced by: 500,10",
             "F20h,c-,c-c-c-,c-c-,c2o-o-o-,o-,00", "F30dmNo Alternates", std::string(35, '*')});
  ExpectRun(
      lines, "*Note: Bb, Octave 1 (500)",
      {"*Note: Bb, Octave 1 (500)", "Nbf1", "F00d,c-,c-c-c-,c-o-,c-c-c-c-,o-,00", "F10dr110",
       "IThe standard %%+00 to %%-02 trill", "F20dr220",
       "IThe standard %%+00 to %%-01 trill; %%+00 is sharp", "F30h,c-,c-c-c-,c1o-,c1c1c1c1,o-,00",
       "IBest trill", "F40h,c-,c-c-c-,c1o-,c-c-c-c-,o-,00", "* Referenced by: 700,10",
       "IEasier to control than the best trill", "F50h,c-,c-c-c-,c-o-,c2c2c2c2,o-,00",
       "INot too good, but the best available", std::string(35, '*')});
  // Both kinds of reference to one slot, and the last note of the chart.
  ExpectRun(lines, "*Note: E, Octave 3 (3500)",
            {"*Note: E, Octave 3 (3500)", "Nen3",
             "F00dmThis note is beyond even the \"extended\" range of the recorder"});
  // The chart ends on this record, with no separator line after the last note block.
  EXPECT_EQ(lines.back(), "F00dmThis note is beyond even the \"extended\" range of the recorder");
}

// A table built by hand shows how references are resolved. Slot 1520 ("dr110") and slots 1430 and
// 1440 (any other digit) all reach 1310. Of the two from note 1400 only the later, 1440, is
// listed, and slot 100 would reach below 0 and gives no line.
TEST(BuiltInDumpText, ReferencedByNamesBothKindsAndSkipsTargetsOutside) {
  FingeringTable table;
  table.SetCode(1310, "hc-c-c-c-c-c-c-c-c-c-o-00");
  table.SetCode(1520, "dr110");  // two semitones up
  table.SetCode(1430, "dr210");  // one semitone up
  table.SetCode(1440, "dr910");  // any digit but 1: one semitone up, replaces 30
  table.SetCode(100, "dr110");   // would point below slot 0
  std::vector<std::string> lines;
  ASSERT_TRUE(SplitCrLfLines(BuiltInDumpText(table), lines));
  // The reference lines sit right after the target's F record and before the separator, 1500 first
  // and then 1400.
  ExpectRun(lines, "F10h,c-,c-c-c-,c-c-,c-c-c-c-,o-,00",
            {"F10h,c-,c-c-c-,c-c-,c-c-c-c-,o-,00", "* Referenced by: 1500,20",
             "* Referenced by: 1400,40", std::string(35, '*')});
  // Exactly two reference lines in the whole dump, so the reference from slot 100 gave none
  // anywhere.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("* Ref", 0) == 0; }),
            2);
}

// The saved dump, loaded as an External file with a bass recorder chosen, gives back the chart
// plus the two ReadMe records in slots 4000 and 4005 with no errors. The recorder stays bass
// because the dump's R record is commented out, and Nrm0 leaves the ReadMe button shown but not
// opened.
TEST(SaveBuiltIn, FileLoadsBackAsTheChartWithoutErrors) {
  TempFolder folder;
  FingeringTable live = BuiltInTable();
  FingeringTable saved;
  ASSERT_TRUE(SaveBuiltIn(folder.PathOf("dump.txt"), live, saved, /*builtInView=*/true).ok);
  EXPECT_EQ(saved, FingeringTable{});  // kept aside set untouched in built-in view

  LoadRequest request;
  request.kind = LoadKind::External;
  request.chosenPath = folder.PathOf("dump.txt");
  request.currentDirectory = folder.Path();
  FingeringTable loaded;
  NoteNaming naming;
  naming.recorderType = kBass;
  LoadedFileState file;
  const LoadResult loadResult = LoadFingeringFile(request, loaded, naming, file);
  ASSERT_TRUE(loadResult.outcome.ok);
  EXPECT_EQ(loadResult.errorCount, 0);
  EXPECT_EQ(loadResult.loadMessage, "File loaded OK; no errors detected");
  // The ReadMe F records under Nrm0 land in slots 4000 and 4005; the F00 and F05 indices are added
  // to the ReadMe note's base.
  FingeringTable expected = BuiltInTable();
  expected.SetCode(4000, "dmThis external file contains a dump of the builtin fingerings");
  expected.SetCode(4005, "dmYou can change it to implement your own fingerings");
  EXPECT_EQ(loaded, expected);
  EXPECT_EQ(file.fileCaption, "This is the caption record for the built-in fingerings");
  EXPECT_EQ(naming.recorderType, kBass);
  EXPECT_FALSE(loadResult.readMeView);
  EXPECT_TRUE(loadResult.readMeButtonVisible);
  EXPECT_TRUE(ReadBytes(folder.PathOf("hvdlog.txt")).ends_with("\r\n0 errors"));
}

// With a file on view, the dump is still the built-in chart, not the live set. The live set, with
// its text, shade, heading and ReadMe entries, comes back equal afterwards.
TEST(SaveBuiltIn, WritesTheChartWhileAFileIsOnViewAndRestoresIt) {
  TempFolder folder;
  FingeringTable fileSet;
  fileSet.SetCode(0, "dmMine");
  fileSet.SetText(0, "text");
  fileSet.SetShade(0, true);
  fileSet.SetHeading(7, "Seven");
  fileSet.SetCode(4003, "dlReadMe");
  FingeringTable live = fileSet;
  FingeringTable saved;
  ASSERT_TRUE(SaveBuiltIn(folder.PathOf("dump.txt"), live, saved, false).ok);
  EXPECT_EQ(live, fileSet);
  EXPECT_EQ(ReadBytes(folder.PathOf("dump.txt")), BuiltInDumpText(BuiltInTable()));
  // The save leaves no log or temporary file beside the dump.
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"dump.txt"});
}

// An existing file of 100000 bytes, longer than the dump, must be cut to the dump's length and not
// merely overwritten at its start.
TEST(SaveBuiltIn, ReplacesAnExistingFileWhole) {
  TempFolder folder;
  test::WriteBytes(folder.PathOf("dump.txt"), std::string(100000, 'x'));
  FingeringTable live = BuiltInTable();
  FingeringTable saved;
  ASSERT_TRUE(SaveBuiltIn(folder.PathOf("dump.txt"), live, saved, true).ok);
  EXPECT_EQ(ReadBytes(folder.PathOf("dump.txt")), BuiltInDumpText(BuiltInTable()));
}

// Each failure returns ok false, a message telling opening from writing, the path tried and the
// system's error code. The live table is left equal to the file set after each case.
TEST(SaveBuiltIn, FailuresAreReportedAndChangeNothing) {
  TempFolder folder;
  FingeringTable fileSet;
  fileSet.SetCode(10, "dmMine");
  fileSet.SetShade(10, true);
  FingeringTable live = fileSet;
  FingeringTable saved;

  // The folder does not exist: nothing can be created there.
  const std::string nowhere = folder.PathOf("none/dump.txt");
  Outcome result = SaveBuiltIn(nowhere, live, saved, false);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "Cannot open output file");
  EXPECT_EQ(result.path, nowhere);
  EXPECT_EQ(live, fileSet);
  // The error code is the one the system gave, so callers can tell a missing folder from a folder
  // at the path.
  EXPECT_EQ(result.reason, std::make_error_code(std::errc::no_such_file_or_directory));

  // A folder in the way: no file can take its place.
  std::filesystem::create_directories(folder.PathOf("dump.txt/inside"));
  result = SaveBuiltIn(folder.PathOf("dump.txt"), live, saved, false);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "Cannot open output file");
  EXPECT_EQ(result.path, folder.PathOf("dump.txt"));
  EXPECT_EQ(result.reason, std::make_error_code(std::errc::is_a_directory));

  // A full disk: the bytes do not fit, and the user is told.
  if (std::filesystem::exists("/dev/full")) {
    std::filesystem::create_symlink("/dev/full", folder.PathOf("full.txt"));
    result = SaveBuiltIn(folder.PathOf("full.txt"), live, saved, false);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "Cannot write output file");
    EXPECT_EQ(result.path, folder.PathOf("full.txt"));
    EXPECT_EQ(result.reason, std::make_error_code(std::errc::no_space_on_device));
    EXPECT_EQ(live, fileSet);
    std::filesystem::remove(folder.PathOf("full.txt"));
  }
  EXPECT_EQ(live, fileSet);
  // Only the directory made for the second case is left: no failed save leaves a file or a partial
  // dump behind.
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"dump.txt"});
}

}  // namespace
}  // namespace holvinde
