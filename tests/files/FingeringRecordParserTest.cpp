#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/files/FingeringRecordParser.h"
#include "core/files/RecordErrors.h"

namespace holvinde {
namespace {

using Check = std::function<void(FingeringRecordParser&)>;

// One record run after a prelude of lines: the error code it gives and what
// it leaves behind.
struct RecordCase {
  const char* name;
  std::vector<std::string> prelude;
  std::string record;
  int error;
  Check effect;
};

const std::string kFull = "dc-c-c-c-c-c-c-c-c-c-o-00";
const std::string kGrouped = "d,c-,c-c-c-,c-c-,c-c-c-c-,o-,00";

Check Caption(const std::string& caption) {
  return [=](FingeringRecordParser& p) { EXPECT_EQ(p.FileState().fileCaption, caption); };
}
Check Version(FingeringRecordParser::VersionCheck v) {
  return [=](FingeringRecordParser& p) { EXPECT_EQ(p.Version(), v); };
}
Check Type(int type) {
  return [=](FingeringRecordParser& p) { EXPECT_EQ(p.Naming().recorderType, type); };
}
Check Heading(int index, const std::string& text) {
  return [=](FingeringRecordParser& p) { EXPECT_EQ(p.Table().Heading(index), text); };
}
Check Base(std::optional<int> base) {
  return [=](FingeringRecordParser& p) { EXPECT_EQ(p.CurrentNoteBase(), base); };
}
Check ReadMe(int available, int mode) {
  return [=](FingeringRecordParser& p) {
    EXPECT_EQ(p.CurrentNoteBase(), 4000);
    EXPECT_EQ(p.FileState().readMeAvailable, available);
    EXPECT_EQ(p.FileState().readMeMode, mode);
  };
}
Check Name(int base, int octave, int note, const std::string& name, int customNames) {
  return [=](FingeringRecordParser& p) {
    EXPECT_EQ(p.CurrentNoteBase(), base);
    EXPECT_EQ(p.Naming().customNoteNames[octave][note], name);
    EXPECT_EQ(p.Naming().customNames, customNames);
  };
}
Check Staff(int octave, const std::string& picture, const std::string& text) {
  return [=](FingeringRecordParser& p) {
    EXPECT_EQ(p.FileState().staff.customStaff, 1);
    EXPECT_EQ(p.FileState().staff.picturePaths[octave], picture);
    EXPECT_EQ(p.FileState().staff.staffTexts[octave], text);
  };
}
Check NoStaff() {
  return [](FingeringRecordParser& p) { EXPECT_EQ(p.FileState().staff, CustomStaff{}); };
}
// The slot holds the code and is the current slot.
Check Code(int slot, const std::string& code, int trillLocked = 0) {
  return [=](FingeringRecordParser& p) {
    EXPECT_EQ(p.Table().Code(slot), code);
    EXPECT_EQ(p.CurrentSlot(), slot);
    EXPECT_EQ(p.FileState().trillLocked, trillLocked);
  };
}
Check NoSlot() {
  return [](FingeringRecordParser& p) { EXPECT_EQ(p.CurrentSlot(), std::nullopt); };
}
Check Text(int slot, const std::string& text, bool shade) {
  return [=](FingeringRecordParser& p) {
    EXPECT_EQ(p.Table().Text(slot), text);
    EXPECT_EQ(p.Table().Shade(slot), shade);
  };
}
Check Nothing() {
  return [](FingeringRecordParser& p) {
    EXPECT_EQ(p.Table(), FingeringTable{});
    EXPECT_EQ(p.FileState(), LoadedFileState{});
    EXPECT_EQ(p.CurrentNoteBase(), std::nullopt);
    EXPECT_EQ(p.Naming().recorderType, kAlto);
    EXPECT_EQ(p.Naming().customNames, 0);
  };
}

void PrintTo(const RecordCase& c, std::ostream* os) {
  *os << '"' << c.record << '"';
}

class RecordCases : public testing::TestWithParam<RecordCase> {};

TEST_P(RecordCases, RefusesOrAppliesTheRecord) {
  const RecordCase& c = GetParam();
  NoteNaming naming;
  FingeringRecordParser parser(naming, 0);
  for (const auto& line : c.prelude) parser.ProcessLine(line);
  const int errorsBefore = parser.ErrorCount();
  EXPECT_EQ(parser.ProcessLine(c.record), c.error) << RecordErrorMessage(c.error);
  EXPECT_EQ(parser.ErrorCount(), errorsBefore + (c.error == kRecordOk ? 0 : 1));
  c.effect(parser);
}

const std::vector<std::string> kInBb = {"Nbf1"};  // note base 500
const std::string k80(80, 'c');

INSTANTIATE_TEST_SUITE_P(
    Comments, RecordCases,
    testing::Values(RecordCase{"EmptyLine", {}, "", kRecordOk, Nothing()},
                    RecordCase{"Blank", {}, " F00" + kFull, kRecordOk, Nothing()},
                    RecordCase{"Asterisk", {}, "*Nfn1", kRecordOk, Nothing()},
                    RecordCase{"LongComment", {}, std::string(200, '*'), kRecordOk, Nothing()},
                    RecordCase{"UnknownCode", {}, "Xyz", kErrorRecordCode, Nothing()},
                    RecordCase{"Tab", {}, "\tNfn1", kErrorRecordCode, Nothing()}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Caption, RecordCases,
    testing::Values(RecordCase{"Text", {}, "CMy Own Chart", kRecordOk, Caption("My Own Chart")},
                    RecordCase{"LowerCode", {}, "cx", kRecordOk, Caption("x")},
                    RecordCase{"Empty", {"CFirst"}, "C", kRecordOk, Caption("")},
                    RecordCase{"Exactly80", {}, "C" + k80, kRecordOk, Caption(k80)},
                    RecordCase{"Cut81", {}, "C" + k80 + "Z", kErrorCaptionTooLong, Caption(k80)}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Version, RecordCases,
    testing::Values(
        RecordCase{
            "Current", {}, "V285", kRecordOk, Version(FingeringRecordParser::VersionCheck::Passed)},
        RecordCase{
            "Older", {}, "v100", kRecordOk, Version(FingeringRecordParser::VersionCheck::Passed)},
        RecordCase{"Newer",
                   {},
                   "V286",
                   kErrorVersionTooHigh,
                   Version(FingeringRecordParser::VersionCheck::Failed)},
        RecordCase{"LastOneCounts",
                   {"V999"},
                   "V285",
                   kRecordOk,
                   Version(FingeringRecordParser::VersionCheck::Passed)},
        RecordCase{"FiveCharacters",
                   {},
                   "V0285",
                   kErrorVersionLength,
                   Version(FingeringRecordParser::VersionCheck::None)},
        RecordCase{"ThreeCharacters",
                   {},
                   "V28",
                   kErrorVersionLength,
                   Version(FingeringRecordParser::VersionCheck::None)},
        RecordCase{"LengthErrorKeepsResult",
                   {"V999"},
                   "V1",
                   kErrorVersionLength,
                   Version(FingeringRecordParser::VersionCheck::Failed)}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    RecorderType, RecordCases,
    testing::Values(RecordCase{"Soprano",
                               {},
                               "Rs",
                               kRecordOk,
                               [](FingeringRecordParser& p) {
                                 EXPECT_EQ(p.Naming().recorderType, kSoprano);
                                 // The names follow the type at once.
                                 EXPECT_EQ(p.Naming().currentNoteNames, kFullNamesFromC);
                               }},
                    RecordCase{"BassUpper", {"Rs"}, "RB", kRecordOk, Type(kBass)},
                    RecordCase{"AltoWithMore", {"Rb"}, "raLTO", kRecordOk, Type(kAlto)},
                    RecordCase{"Unknown", {"Rs"}, "Rx", kErrorRecorderType, Type(kSoprano)},
                    RecordCase{"Missing", {}, "R", kErrorRecorderType, Type(kAlto)}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Heading, RecordCases,
    testing::Values(RecordCase{"Digit", {}, "H5Five %%+00", kRecordOk, Heading(5, "Five %%+00")},
                    RecordCase{"LetterA",
                               {},
                               "HaAlternates - Page 10",
                               kRecordOk,
                               Heading(10, "Alternates - Page 10")},
                    RecordCase{"LetterD", {}, "HDLast", kRecordOk, Heading(13, "Last")},
                    RecordCase{"OtherSelectsZero", {}, "Hx", kRecordOk, Heading(0, "")},
                    RecordCase{"LetterEIsZero", {}, "HeEee", kRecordOk, Heading(0, "Eee")},
                    RecordCase{"TooShort", {}, "H", kErrorHeadingTooShort, Heading(0, "Standard")}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Note, RecordCases,
    testing::Values(
        RecordCase{"First", {}, "Nfn1", kRecordOk, Base(0)},
        RecordCase{"UpperCase", {}, "NBF2", kRecordOk, Base(1700)},
        RecordCase{"Highest", {}, "Nen3", kRecordOk, Base(3500)},
        RecordCase{"NgOctave1", {}, "Nng1", kRecordOk, Base(1200)},
        RecordCase{"NgOctave3", {}, "Nng3", kRecordOk, Base(3600)},
        RecordCase{"ReadMeHidden", {}, "NRM0", kRecordOk, ReadMe(1, 0)},
        RecordCase{"ReadMeShown", {}, "Nrm", kRecordOk, ReadMe(1, 1)},
        RecordCase{"ReadMeOther", {}, "Nrmx;;text", kRecordOk, ReadMe(1, 1)},
        RecordCase{"ReadMeTooLong", {}, "Nrm0;abcdef", kErrorNoteTooLong, Base(std::nullopt)},
        RecordCase{"TooLong", {"Nbn2"}, "Nfn1;abcdef", kErrorNoteTooLong, Base(1800)},
        RecordCase{"BadName", {"Nbn2"}, "Nxx1", kErrorNoteName, Base(1800)},
        RecordCase{"NoName", {}, "N", kErrorNoteName, Base(std::nullopt)},
        RecordCase{"BadOctaveTakesOctave1", {"Nbn2"}, "Nan4", kErrorNoteOctave, Base(400)},
        RecordCase{"NoOctave", {}, "Nan", kErrorNoteOctave, Base(400)},
        RecordCase{"CustomName", {}, "Nfn1;Do", kRecordOk, Name(0, 0, 0, "Do", 1)},
        RecordCase{"CustomNameKeepsCase", {}, "NEN2;MiXy", kRecordOk, Name(2300, 1, 11, "MiXy", 1)},
        RecordCase{"EmptyNameIsBlank", {}, "Nfn1;", kRecordOk, Name(0, 0, 0, " ", 1)},
        RecordCase{
            "BadSeparatorStillCurrent", {}, "Nfn1x", kErrorNoteSeparator, Name(0, 0, 0, " ", 0)},
        RecordCase{
            "NoNameForNg", {}, "Nng3;Hi", kErrorNoteNameForNg, Name(3600, 2, 0, "vwxyz", 0)}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    OctaveStaff, RecordCases,
    testing::Values(
        RecordCase{"Picture", {}, "O1Treble.bmp", kRecordOk, Staff(0, "Treble.bmp", " ")},
        RecordCase{"PictureAndText",
                   {},
                   "O2pic.bmp,High, notes",
                   kRecordOk,
                   Staff(1, "pic.bmp", "High, notes")},
        RecordCase{"TextOnly", {}, "O3,Just text", kRecordOk, Staff(2, "", "Just text")},
        RecordCase{"Short", {}, "O3", kRecordOk, Staff(2, " ", " ")},
        RecordCase{"FourWithComma", {}, "O1a,", kRecordOk, Staff(0, " ", " ")},
        RecordCase{"FiveWithComma", {}, "O1ab,", kRecordOk, Staff(0, "ab", "")},
        RecordCase{"BadOctave", {}, "O4x.bmp", kErrorStaffOctave, NoStaff()},
        RecordCase{"NoOctave", {}, "O", kErrorStaffOctave, NoStaff()}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Fingering, RecordCases,
    testing::Values(
        RecordCase{"Full", kInBb, "F00" + kFull, kRecordOk, Code(500, kFull)},
        RecordCase{"Grouped", kInBb, "F00" + kGrouped, kRecordOk, Code(500, kFull)},
        RecordCase{"UpperCaseLowered", kInBb, "F20D,C-,C-C-C-,C-C-,C-C-C-C-,O-,00", kRecordOk,
                   Code(520, kFull)},
        RecordCase{"MessageKeepsCase", kInBb, "F05dmYou can change it", kRecordOk,
                   Code(505, "dmYou can change it")},
        RecordCase{"MessageKindLowered", kInBb, "F05HWWide, Text", kRecordOk,
                   Code(505, "hwWide, Text")},
        RecordCase{"LabelWithPicture", kInBb, "F05slLabel;bmp=My.bmp", kRecordOk,
                   Code(505, "slLabel;bmp=My.bmp")},
        RecordCase{"PictureFile", kInBb, "F07dbPics/Foo.bmp,No Picture", kRecordOk,
                   Code(507, "dbPics/Foo.bmp,No Picture")},
        RecordCase{"TrillReference", kInBb, "F10dr110", kRecordOk, Code(510, "dr110")},
        RecordCase{"TrillReferenceTooLong", kInBb, "F10dr1100", kErrorTrillReference,
                   Code(510, "")},
        RecordCase{"Relative", kInBb, "F30t+0210", kRecordOk, Code(530, "t+0210")},
        RecordCase{"RelativeShort", kInBb, "F30d-021", kErrorRelativeReference, Code(530, "")},
        RecordCase{"NoteReference", kInBb, "F30w=fn110", kRecordOk, Code(530, "w=fn110")},
        RecordCase{"NoteReferenceShort", kInBb, "F30d=fn11", kErrorRelativeReference,
                   Code(530, "")},
        RecordCase{"Picture", kInBb, "F50" + kFull + ";BMP=Pics/A,B.bmp", kRecordOk,
                   Code(550, kFull + ";bmp=pics/a,b.bmp")},
        RecordCase{"ReferenceWithPicture", kInBb, "F50dr1,10;bmp=x.bmp", kRecordOk,
                   Code(550, "dr110;bmp=x.bmp")},
        // A semicolon that starts no picture suffix is part of the code;
        // one that does ends the commas' removal, whatever its case.
        RecordCase{"SemicolonNoSuffix", kInBb, "F50dR1;,0", kRecordOk, Code(550, "dr1;0")},
        RecordCase{"SuffixCutShort", kInBb, "F50dr1,10;bmp", kErrorTrillReference, Code(550, "")},
        RecordCase{"SuffixAfterSemicolon", kInBb, "F50dr110;;BmP=A,b", kErrorTrillReference,
                   Code(550, "")},
        RecordCase{"SuffixOnShortCode",
                   {"Nbf1", "F00" + kFull + ";bmp=long/picture.bmp"},
                   "F10dr1,10;Bmp=X,Y",
                   kRecordOk,
                   Code(510, "dr110;bmp=x,y")},
        RecordCase{"TrillLock", kInBb, "F40dc-c-c-c-c-c-c-c-c-c-o-20", kRecordOk,
                   Code(540, "dc-c-c-c-c-c-c-c-c-c-o-20", 1)},
        RecordCase{"TrillLockOnRefusedCode", kInBb, "F40dc-c-c-c-c-c-c-c-c-c-o-2x-",
                   kErrorFullFingering, Code(540, "", 1)},
        RecordCase{"FullTooShort", kInBb, "F00d", kErrorFullFingering, Code(500, "")},
        RecordCase{"BadDisplayLetter", kInBb, "F00x" + kFull.substr(1), kErrorDisplayHide,
                   Code(500, "")},
        RecordCase{"NoDisplayLetter", kInBb, "F09", kErrorDisplayHide, Code(509, "")},
        RecordCase{"BlankBeforeDigit", kInBb, "F 5dmX", kErrorFingeringPosition, NoSlot()},
        RecordCase{"DigitThenLetter", kInBb, "F5xdmX", kErrorFingeringPosition, NoSlot()},
        RecordCase{"NoDigits", kInBb, "Fxxdm", kErrorFingeringPosition, NoSlot()},
        RecordCase{"LetterOForZero", kInBb, "FO1" + kFull, kErrorFingeringPosition, NoSlot()},
        RecordCase{"ZeroThenLetterO", kInBb, "F0O" + kFull, kErrorFingeringPosition, NoSlot()},
        RecordCase{"PlusSign", kInBb, "F+5dmX", kErrorFingeringPosition, NoSlot()},
        RecordCase{"OneColumnOnly", kInBb, "F5", kErrorFingeringPosition, NoSlot()},
        RecordCase{"NonAsciiDigit", kInBb,
                   "F\xb9"
                   "0dmX",
                   kErrorFingeringPosition, NoSlot()},
        RecordCase{"ReadMeSlot", {"Nrm0"}, "F99dmLast", kRecordOk, Code(4099, "dmLast")},
        RecordCase{"NgSlot", {"Nng3"}, "F99dmTop", kRecordOk, Code(3699, "dmTop")},
        RecordCase{"NegativePosition", kInBb, "F-1" + kFull, kErrorFingeringPosition,
                   [](FingeringRecordParser& p) {
                     EXPECT_EQ(p.CurrentSlot(), std::nullopt);
                     EXPECT_EQ(p.Table(), FingeringTable{});
                   }},
        RecordCase{"NegativeKeepsSlot",
                   {"Nbf1", "F10dr110"},
                   "F-5dr110",
                   kErrorFingeringPosition,
                   Code(510, "dr110")},
        RecordCase{"BeforeAnyNote", {}, "F00" + kFull, kErrorNoNoteForFingering, NoSlot()}),
    [](const auto& info) { return info.param.name; });

const std::vector<std::string> kWithSlot = {"Nbf1", "F10dr110"};

INSTANTIATE_TEST_SUITE_P(
    Info, RecordCases,
    testing::Values(
        RecordCase{"Text", kWithSlot, "IThe standard %%+00 to %%-02 trill", kRecordOk,
                   Text(510, "The standard %%+00 to %%-02 trill", false)},
        RecordCase{"Shade", kWithSlot, "Ishade", kRecordOk, Text(510, "", true)},
        RecordCase{"ShadeUpper", kWithSlot, "ISHADE", kRecordOk, Text(510, "", true)},
        RecordCase{"ShadeWithBlankIsText", kWithSlot, "Ishade ", kRecordOk,
                   Text(510, "shade ", false)},
        RecordCase{"AfterRefusedFingering",
                   {"Nbf1", "F20dr1100"},
                   "IStill here",
                   kRecordOk,
                   Text(520, "Still here", false)},
        RecordCase{"SlotOutlivesNote",
                   {"Nbf1", "F10dr110", "Ngn1"},
                   "ILate",
                   kRecordOk,
                   Text(510, "Late", false)},
        RecordCase{
            "NoFingering", {"Nbf1"}, "IText", kErrorNoFingeringForInfo, Text(500, "", false)},
        RecordCase{"NoNote", {}, "IText", kErrorNoFingeringForInfo, Nothing()}),
    [](const auto& info) { return info.param.name; });

TEST(RecordParser, CompletesOctave2And3NamesFromOctave1) {
  NoteNaming naming;
  FingeringRecordParser parser(naming, 0);
  for (const char* line : {"Nfn1;Do", "Ngn1;Re", "Ngn2;Re'", "Nfn3;Do''"}) parser.ProcessLine(line);
  parser.CompleteCustomNames();
  const auto& names = parser.Naming().customNoteNames;
  EXPECT_EQ(names[1][0], "Do");
  EXPECT_EQ(names[2][0], "Do''");
  EXPECT_EQ(names[1][2], "Re'");
  EXPECT_EQ(names[2][2], "Re");
  EXPECT_EQ(names[1][5], " ");  // no name in any octave
}

TEST(RecordParser, LeavesUnsetNamesWithoutCustomNames) {
  NoteNaming naming;
  FingeringRecordParser parser(naming, 0);
  parser.ProcessLine("Nfn1");
  parser.CompleteCustomNames();
  EXPECT_EQ(parser.Naming().customNoteNames[1][0], "vwxyz");
}

TEST(RecordParser, StartsFromTheLiveTypeWithNamesReset) {
  NoteNaming naming;
  naming.recorderType = kBass;
  naming.enharmonicMode = kModeFlat;
  naming.customNames = 1;
  naming.customNoteNames[0][3] = "La";
  FingeringRecordParser parser(naming, 1);
  EXPECT_EQ(parser.Naming().recorderType, kBass);
  EXPECT_EQ(parser.Naming().enharmonicMode, kModeFlat);
  EXPECT_EQ(parser.Naming().customNames, 0);
  EXPECT_EQ(parser.Naming().customNoteNames[0][3], " ");
  EXPECT_EQ(parser.Naming().customNoteNames[2][3], "vwxyz");
}

TEST(RecordErrorMessages, TextsOfTheLog) {
  EXPECT_EQ(RecordErrorMessage(kErrorRecordCode), "Invalid record code (column 1)");
  EXPECT_EQ(RecordErrorMessage(kErrorVersionLength), "V record - invalid - must be 4 characters");
  EXPECT_EQ(RecordErrorMessage(kErrorNoNoteForFingering),
            "F record - invalid - no preceeding N record");
  EXPECT_EQ(RecordErrorMessage(kErrorFingeringPosition),
            "F record - invalid position (columns 2-3)");
  EXPECT_EQ(RecordErrorMessage(kErrorNoteNameForNg),
            "N record - custom name not allowed for note ng");
  EXPECT_EQ(RecordErrorMessage(1), "");
  EXPECT_EQ(RecordErrorMessage(99), "");
}

}  // namespace
}  // namespace holvinde
