#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/FingeringRecordParser.h"
#include "core/files/RecordErrors.h"

namespace holvinde {
namespace {

using Check = std::function<void(FingeringRecordParser&)>;

// One record run after a prelude of lines: the error code it gives and what
// it leaves behind.
struct RecordCase {
  // Suffix of the generated test name, so it must be unique within its suite and use only
  // characters gtest accepts in test names.
  const char* name;
  // Lines run before the record. Their return codes are not checked, but any errors they raise are
  // already counted before the record runs.
  std::vector<std::string> prelude;
  std::string record;
  // Expected return of ProcessLine for the record; kRecordOk means the record was accepted.
  int error;
  // Runs after the record to assert on parser state. For a refused record it shows what the
  // failure left unchanged.
  Check effect;
};

// A full fingering code of exactly 25 bytes: the display letter d, ten c- pairs, o- and 00.
const std::string kFull = "dc-c-c-c-c-c-c-c-c-c-o-00";
// kFull with commas in it. The parser drops the commas, so both strings are stored as the same
// code.
const std::string kGrouped = "d,c-,c-c-c-,c-c-,c-c-c-c-,o-,00";

// Each Check factory captures its expected values by copy, so the returned lambda outlives the
// call that built it.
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
    // 4000 is the note base every Nrm case gives, above the 3600 that ng gets in octave 3.
    EXPECT_EQ(p.CurrentNoteBase(), 4000);
    EXPECT_EQ(p.FileState().readMeAvailable, available);
    EXPECT_EQ(p.FileState().readMeMode, mode);
  };
}
// Also checks the base, because an N record with a custom name must set the current note base as
// well.
Check Name(int base, int octave, int note, const std::string& name, int customNames) {
  return [=](FingeringRecordParser& p) {
    EXPECT_EQ(p.CurrentNoteBase(), base);
    // customNoteNames is indexed from 0 by octave and by note, so NEN2 lands at [1][11].
    EXPECT_EQ(p.Naming().customNoteNames[octave][note], name);
    EXPECT_EQ(p.Naming().customNames, customNames);
  };
}
Check Staff(int octave, const std::string& picture, const std::string& text) {
  return [=](FingeringRecordParser& p) {
    // customStaff becomes 1 on every accepted O record, next to the two strings at that octave's
    // index.
    EXPECT_EQ(p.FileState().staff.customStaff, 1);
    EXPECT_EQ(p.FileState().staff.picturePaths[octave], picture);
    EXPECT_EQ(p.FileState().staff.staffTexts[octave], text);
  };
}
Check NoStaff() {
  // Compares with a default CustomStaff, so a refused O record must leave every staff field
  // untouched.
  return [](FingeringRecordParser& p) { EXPECT_EQ(p.FileState().staff, CustomStaff{}); };
}
// The slot holds the code and is the current slot.
Check Code(int slot, const std::string& code, int trillLocked = 0) {
  // trillLocked defaults to 0 here, so each Code check also asserts that no trill lock was set
  // unless the case asks for one.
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
  // Text and shade are checked together: shade leaves the text empty, and plain text leaves shade
  // off.
  return [=](FingeringRecordParser& p) {
    EXPECT_EQ(p.Table().Text(slot), text);
    EXPECT_EQ(p.Table().Shade(slot), shade);
  };
}
Check Nothing() {
  return [](FingeringRecordParser& p) {
    // Asserts the whole starting state, so a comment or a refused record must not touch the table,
    // file state, note base or naming.
    EXPECT_EQ(p.Table(), FingeringTable{});
    EXPECT_EQ(p.FileState(), LoadedFileState{});
    EXPECT_EQ(p.CurrentNoteBase(), std::nullopt);
    // kAlto and no custom names are what a parser built from a fresh NoteNaming starts with in
    // these cases.
    EXPECT_EQ(p.Naming().recorderType, kAlto);
    EXPECT_EQ(p.Naming().customNames, 0);
  };
}

// gtest calls this to print a failing parameter, so failures show the record text instead of the
// struct's raw bytes.
void PrintTo(const RecordCase& c, std::ostream* os) {
  *os << '"' << c.record << '"';
}

class RecordCases : public testing::TestWithParam<RecordCase> {};

TEST_P(RecordCases, RefusesOrAppliesTheRecord) {
  const RecordCase& c = GetParam();
  NoteNaming naming;
  // A new naming and parser for each case keep state from leaking between cases.
  FingeringRecordParser parser(naming, 0);
  // A prelude line that fails is already included in errorsBefore, so it does not disturb the
  // count check below.
  for (const auto& line : c.prelude) parser.ProcessLine(line);
  const int errorsBefore = parser.ErrorCount();
  EXPECT_EQ(parser.ProcessLine(c.record), c.error) << RecordErrorMessage(c.error);
  // Each refused record adds exactly one to the error count, and an accepted record adds none.
  EXPECT_EQ(parser.ErrorCount(), errorsBefore + (c.error == kRecordOk ? 0 : 1));
  c.effect(parser);
}

const std::vector<std::string> kInBb = {"Nbf1"};  // note base 500
// 80 bytes is the longest caption kept whole.
const std::string k80(80, 'c');

// An empty line, or a line starting with a blank or '*', is a comment: it is accepted and has no
// effect. A first byte that is no record letter is refused with kErrorRecordCode and changes
// nothing. This covers tab, nul, '@' (just below 'A') and bytes outside ASCII.
INSTANTIATE_TEST_SUITE_P(
    Comments, RecordCases,
    testing::Values(RecordCase{"EmptyLine", {}, "", kRecordOk, Nothing()},
                    RecordCase{"Blank", {}, " F00" + kFull, kRecordOk, Nothing()},
                    RecordCase{"Asterisk", {}, "*Nfn1", kRecordOk, Nothing()},
                    RecordCase{"LongComment", {}, std::string(200, '*'), kRecordOk, Nothing()},
                    RecordCase{"UnknownCode", {}, "Xyz", kErrorRecordCode, Nothing()},
                    RecordCase{"Tab", {}, "\tNfn1", kErrorRecordCode, Nothing()},
                    RecordCase{"Nul", {}, std::string("\0Nfn1", 5), kErrorRecordCode, Nothing()},
                    RecordCase{"HighF",
                               {},
                               "\xC6"
                               "00dmX",
                               kErrorRecordCode,
                               Nothing()},
                    RecordCase{"LetterBeforeA", {}, "@fn1", kErrorRecordCode, Nothing()},
                    RecordCase{"AsteriskHigh", {}, "\xAANfn1", kErrorRecordCode, Nothing()},
                    RecordCase{"LowerRecords",
                               {"rs", "nbf1", "f10dr110", "h3Three", "cLow"},
                               "ishade",
                               kRecordOk,
                               [](FingeringRecordParser& p) {
                                 // Lower-case r, n, f, h, c and i are each read like their
                                 // upper-case letters.
                                 EXPECT_EQ(p.Naming().recorderType, kSoprano);
                                 EXPECT_EQ(p.Table().Code(510), "dr110");
                                 EXPECT_EQ(p.Table().Heading(3), "Three");
                                 EXPECT_EQ(p.FileState().fileCaption, "Low");
                                 // The lower-case i record shaded the slot that the lower-case f
                                 // record made current.
                                 EXPECT_TRUE(p.Table().Shade(510));
                               }}),
    [](const auto& info) { return info.param.name; });

// C records set the caption from column 2 on, and a lone C clears an earlier caption. A caption
// past 80 bytes keeps its first 80 and the record reports kErrorCaptionTooLong.
INSTANTIATE_TEST_SUITE_P(
    Caption, RecordCases,
    testing::Values(RecordCase{"Text", {}, "CMy Own Chart", kRecordOk, Caption("My Own Chart")},
                    RecordCase{"LowerCode", {}, "cx", kRecordOk, Caption("x")},
                    RecordCase{"Empty", {"CFirst"}, "C", kRecordOk, Caption("")},
                    RecordCase{"Exactly80", {}, "C" + k80, kRecordOk, Caption(k80)},
                    RecordCase{"Cut81", {}, "C" + k80 + "Z", kErrorCaptionTooLong, Caption(k80)}),
    [](const auto& info) { return info.param.name; });

// V records must be exactly four bytes. 285 or lower passes and 286 fails, and each valid V record
// replaces the earlier result. A wrong length is an error that keeps the earlier result, or None
// if there was none.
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

// R records take the type from the column 2 letter in either case and ignore anything after it. An
// unknown or missing letter is an error that keeps the earlier type.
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

// H records take the index from column 2 and the text from column 3. Digits give 0-9 and a-d in
// either case give 10-13, so HDLast sets heading 13. Any other byte selects heading 0, so Hx sets
// heading 0 to empty. A lone H is an error that leaves heading 0 at its starting text.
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

// N records set the note base from a note name and an octave. The cases put each octave 1200 above
// the last and each note step from fn 100 higher, so Nbn2 gives 1200 + 600 = 1800, and ng sits
// 1200 above fn of its octave. Nrm selects base 4000, with read-me mode 0 only for a '0' in column
// 4. A bad octave still sets the base in octave 1, while a bad name keeps the old base. A ';'
// starts a custom name: an empty name is stored as a blank, and ng may not take one.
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
        RecordCase{"HalfName", {"Nbn2"}, "Nf", kErrorNoteName, Base(1800)},
        RecordCase{"HalfReadMe", {}, "Nr", kErrorNoteName, Base(std::nullopt)},
        RecordCase{"ReadMeNoMode", {}, "NrM", kRecordOk, ReadMe(1, 1)},
        RecordCase{"ReadMeNulMode", {}, std::string("Nrm\0", 4), kRecordOk, ReadMe(1, 1)},
        RecordCase{"NulName",
                   {"Nbn2"},
                   std::string("Nf\0"
                               "1",
                               4),
                   kErrorNoteName,
                   Base(1800)},
        RecordCase{"OctaveZero", {}, "Nfn0", kErrorNoteOctave, Base(0)},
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

// O records choose octave 1-3 from column 2 and store it at index 0-2. The rest is split at its
// first comma into picture path and staff text. A record shorter than five bytes leaves both as a
// single blank. A missing or out-of-range octave is an error that leaves the staff at its default.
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

// F records need an earlier N record. Two ASCII digits in columns 2-3 are added to the note base,
// so F10 after Nbf1 is slot 510. A bad position is refused before the current slot changes. After
// that the slot becomes current even if its code is refused, and a refused code leaves the slot's
// old code in place. Codes are lowered and their commas dropped up to a ';bmp=' suffix, except
// free text after m, l, w or b. Lengths must be 25, or 5 for r, 6 for + or -, and 7 for =.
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
        RecordCase{"LongMessage", kInBb, "F05dM" + std::string(195, 'X'), kRecordOk,
                   Code(505, "dm" + std::string(195, 'X'))},
        RecordCase{"EmptyMessage", kInBb, "F05sL", kRecordOk, Code(505, "sl")},
        RecordCase{"UpperDisplayLetters", kInBb, "F05W" + kFull.substr(1), kRecordOk,
                   Code(505, "w" + kFull.substr(1))},
        RecordCase{"CommasInFull", kInBb, "F06d" + std::string(30, ',') + kFull.substr(1) + ",,",
                   kRecordOk, Code(506, kFull)},
        RecordCase{"LongPicture", kInBb, "F07" + kFull + ";bmp=" + std::string(160, 'Q'), kRecordOk,
                   Code(507, kFull + ";bmp=" + std::string(160, 'q'))},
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
        // Records too short for a code, at each size up to the first with room.
        RecordCase{"LetterOnly", kInBb, "F", kErrorFingeringPosition, NoSlot()},
        RecordCase{"LetterOnlyKeepsSlot",
                   {"Nbf1", "F10dr110"},
                   "f",
                   kErrorFingeringPosition,
                   Code(510, "dr110")},
        RecordCase{"ShortLetterOForZero", kInBb, "FO1", kErrorFingeringPosition, NoSlot()},
        RecordCase{"ShortBadDisplayLetter", kInBb, "F12x", kErrorDisplayHide, Code(512, "")},
        RecordCase{"ShortUpperDisplayLetter", kInBb, "F13S", kErrorFullFingering, Code(513, "")},
        RecordCase{"ShortKeepsOldCode",
                   {"Nbf1", "F14dr110"},
                   "F14d",
                   kErrorFullFingering,
                   Code(514, "dr110")},
        RecordCase{"ShortestMessage", kInBb, "F15dM", kRecordOk, Code(515, "dm")},
        RecordCase{"FiveBytesNotACode", kInBb, "F16dc", kErrorFullFingering, Code(516, "")},
        RecordCase{"NonAsciiDigit", kInBb,
                   "F\xb9"
                   "0dmX",
                   kErrorFingeringPosition, NoSlot()},
        RecordCase{"ReadMeSlot", {"Nrm0"}, "F99dmLast", kRecordOk, Code(4099, "dmLast")},
        RecordCase{"NgSlot", {"Nng3"}, "F99dmTop", kRecordOk, Code(3699, "dmTop")},
        RecordCase{"NegativePosition", kInBb, "F-1" + kFull, kErrorFingeringPosition,
                   [](FingeringRecordParser& p) {
                     // A negative position is refused before any slot or table entry is touched.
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
        RecordCase{"AfterShortFingering",
                   {"Nbf1", "F10dr110", "F07"},
                   "IShort",
                   kRecordOk,
                   [](FingeringRecordParser& p) {
                     // F07 was refused for its code but still made 507 current, so the text goes
                     // there and not to 510.
                     EXPECT_EQ(p.Table().Text(507), "Short");
                     EXPECT_EQ(p.Table().Text(510), "");
                   }},
        RecordCase{"SlotInAnotherBlock",
                   {"Nbf1", "F10dr110", "Nrm0", "F99dmLast"},
                   "ILast",
                   kRecordOk,
                   [](FingeringRecordParser& p) {
                     // The read-me block slot, 4000 + 99, is the one still current.
                     EXPECT_EQ(p.Table().Text(4099), "Last");
                     EXPECT_EQ(p.Table().Text(510), "");
                   }},
        RecordCase{"ShadeInAnotherBlock",
                   {"Nbf1", "F10dr110", "Ncn2", "F00dr110", "Nbf1"},
                   "IShade",
                   kRecordOk,
                   [](FingeringRecordParser& p) {
                     // Returning to Nbf1 does not move the current slot back into the 500 block;
                     // it stays with the Ncn2 fingering.
                     ASSERT_NE(p.CurrentSlot(), std::nullopt);
                     EXPECT_GE(*p.CurrentSlot(), 1200);
                     EXPECT_TRUE(p.Table().Shade(*p.CurrentSlot()));
                     EXPECT_FALSE(p.Table().Shade(510));
                   }},
        RecordCase{"SlotOutlivesNote",
                   {"Nbf1", "F10dr110", "Ngn1"},
                   "ILate",
                   kRecordOk,
                   Text(510, "Late", false)},
        RecordCase{
            "NoFingering", {"Nbf1"}, "IText", kErrorNoFingeringForInfo, Text(500, "", false)},
        RecordCase{"NoNote", {}, "IText", kErrorNoFingeringForInfo, Nothing()}),
    [](const auto& info) { return info.param.name; });

// Names given in octave 1 fill octaves 2 and 3 where those are unset, while names given directly
// for octave 2 or 3 are kept.
TEST(RecordParser, CompletesOctave2And3NamesFromOctave1) {
  NoteNaming naming;
  FingeringRecordParser parser(naming, 0);
  for (const char* line : {"Nfn1;Do", "Ngn1;Re", "Ngn2;Re'", "Nfn3;Do''"}) parser.ProcessLine(line);
  parser.CompleteCustomNames();
  const auto& names = parser.Naming().customNoteNames;
  EXPECT_EQ(names[1][0], "Do");
  EXPECT_EQ(names[2][0], "Do''");
  EXPECT_EQ(names[1][2], "Re'");
  // Octave 3 copies octave 1's Re, not the Re' given for octave 2.
  EXPECT_EQ(names[2][2], "Re");
  EXPECT_EQ(names[1][5], " ");  // no name in any octave
}

// With no custom name in any record, completion leaves the unset marker in octave 2 instead of
// copying from octave 1.
TEST(RecordParser, LeavesUnsetNamesWithoutCustomNames) {
  NoteNaming naming;
  FingeringRecordParser parser(naming, 0);
  parser.ProcessLine("Nfn1");
  parser.CompleteCustomNames();
  EXPECT_EQ(parser.Naming().customNoteNames[1][0], "vwxyz");
}

// The parser copies the recorder type and enharmonic mode from the NoteNaming it is given. It
// starts with custom names off, octave 1 names blank and octave 3 names at the unset marker.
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

// Log texts for a sample of error codes. Codes 1 and 99 have no text and give an empty string.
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

// F records as a byte by byte reading takes them: the code lowered, the
// commas before the first ";bmp=" (any case) dropped, the length checked
// by the code's kind, the suffix lowered after it.
struct ExpectedFingering {
  // Starts as kRecordOk with an empty code, and the model overwrites only what its path decides.
  int error = kRecordOk;
  std::string code;
  bool trillLocked = false;
};

// Lowers only ASCII A-Z, so bytes with the high bit set pass through unchanged. std::tolower
// differs: its result depends on the locale, and it needs unsigned input for such bytes.
char LowerByte(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// Models the body after F and the position. It checks the display letter and returns free text
// whole. Otherwise it lowers the body, strips commas before the suffix and checks the length by
// kind. For example, dR1,10;BMP=X gives proper dr110 of kind r and length 5, so the code is
// dr110;bmp=x.
ExpectedFingering ReadFingeringOneByOne(const std::string& rest) {
  ExpectedFingering expected;
  const std::string_view displays = "dhrstw";
  const std::string_view freeTexts = "mlwb";
  // An empty body, or a first letter outside dhrstw in either case, is refused before any other
  // check.
  if (rest.empty() || displays.find(LowerByte(rest[0])) == std::string_view::npos) {
    expected.error = kErrorDisplayHide;
    return expected;
  }
  // A second letter of m, l, w or b marks free text. Only the two letters are lowered, and the
  // rest is kept with its commas and case and no length check.
  if (rest.size() > 1 && freeTexts.find(LowerByte(rest[1])) != std::string_view::npos) {
    expected.code = std::string{LowerByte(rest[0]), LowerByte(rest[1])} + rest.substr(2);
    return expected;
  }
  std::string lowered;
  for (const char c : rest) lowered += LowerByte(c);
  // The suffix is searched for in the lowered copy, so ;BmP= counts too. With no suffix, suffixAt
  // is the end and every comma is dropped.
  const std::size_t suffixAt = std::min(lowered.find(";bmp="), lowered.size());
  std::string proper;
  for (std::size_t at = 0; at < suffixAt; ++at)
    if (lowered[at] != ',') proper += lowered[at];
  // A proper code of one byte has no kind, so it falls into the 25-byte full fingering check.
  const char kind = proper.size() > 1 ? proper[1] : '\0';
  std::size_t wanted = 25;
  expected.error = kErrorFullFingering;
  if (kind == 'r') {
    wanted = 5;
    expected.error = kErrorTrillReference;
  } else if (kind == '+' || kind == '-' || kind == '=') {
    wanted = kind == '=' ? 7 : 6;
    expected.error = kErrorRelativeReference;
  } else {
    // Offset 23 is the first of the final two bytes of a 25-byte code. The lock is set even when
    // the length check below then fails.
    expected.trillLocked = proper.size() > 23 && proper[23] == '2';
  }
  // A wrong length returns the kind's error with an empty code.
  if (proper.size() != wanted) return expected;
  expected.error = kRecordOk;
  // The suffix is appended lowered, with its commas kept.
  expected.code = proper + lowered.substr(suffixAt);
  return expected;
}

// A random F record body: a real code, message or reference with commas,
// case, suffixes and stray bytes thrown in, or plain random bytes.
std::string RandomFingeringBody(std::mt19937& random) {
  // Starting bodies of several kinds: full codes, a trill reference, relative and note references,
  // free text, a picture suffix and a bad display letter.
  const std::vector<std::string> starts = {"dc-c-c-c-c-c-c-c-c-c-o-00",
                                           "ds1o1c-5-c-s2p1c-o-5-o2o-20",
                                           "dr110",
                                           "t+0210",
                                           "w=fn110",
                                           "hm Message, text",
                                           "sWwide",
                                           "dLlabel;bmp=x",
                                           "dbpic.bmp",
                                           "x5-c-"};
  // The nul is appended separately, because a std::string built from a string literal stops at the
  // first nul byte.
  const std::string stray = std::string(",,,,;;BMP=bmp=Cc2\x80\xC9 ") + '\0';
  std::string body;
  // Three bodies in four start from a listed body and get up to seven stray bytes inserted at
  // random places.
  if (random() % 4 != 0) {
    body = starts[random() % starts.size()];
    for (int inserts = static_cast<int>(random() % 8); inserts > 0; --inserts)
      body.insert(random() % (body.size() + 1), 1, stray[random() % stray.size()]);
    // A bare suffix marker, in either case, tests a suffix with nothing after it.
    if (random() % 3 == 0) body += random() % 2 ? ";bmp=" : ";BmP=";
    if (random() % 4 == 0) body += std::string(random() % 40, stray[random() % stray.size()]);
    // Upper-casing the whole body checks that the parser's lowering matches the model for every
    // kind.
    if (random() % 3 == 0)
      for (char& c : body) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
  } else {
    // The other quarter is up to 199 stray bytes. The first byte may be forced to a display
    // letter, so that the later checks are reached.
    const std::size_t size = random() % 2 ? random() % 70 : random() % 200;
    for (std::size_t i = 0; i < size; ++i) body += stray[random() % stray.size()];
    if (!body.empty() && random() % 2) body[0] = "dhrstwDx"[random() % 8];
  }
  // With the three-byte F12 prefix, the record is at most 200 bytes, the size of the LongMessage
  // case.
  return body.substr(0, 197);
}

// Every F record read from its own allocation of exactly its size, so that
// the sanitizer build reports a read past the record, against the byte by
// byte reading; each in a fresh parser after "Nbf1".
TEST(RecordParser, RandomFingeringsLikeOneByteAtATime) {
  // A fixed seed feeds the same 20000 records on every run, so a failure can be repeated.
  std::mt19937 random(2026);
  for (int round = 0; round < 20000; ++round) {
    const std::string line = "F12" + RandomFingeringBody(random);
    const ExpectedFingering expected = ReadFingeringOneByOne(line.substr(3));
    // A new parser each round makes a refused code read as empty instead of as an earlier round's
    // code.
    NoteNaming naming;
    FingeringRecordParser parser(naming, 0);
    parser.ProcessLine("Nbf1");
    // Unlike a std::string, this buffer has no terminating nul after the record.
    const std::unique_ptr<char[]> exact(new char[line.size()]);
    line.copy(exact.get(), line.size());
    ASSERT_EQ(parser.ProcessLine(std::string_view(exact.get(), line.size())), expected.error)
        << line;
    EXPECT_EQ(parser.Table().Code(512), expected.code) << line;
    EXPECT_EQ(parser.FileState().trillLocked, expected.trillLocked) << line;
    // Body bytes never affect the position, so 512 is current whether the code was taken or
    // refused.
    EXPECT_EQ(parser.CurrentSlot(), 512) << line;
  }
}

// One parser for a run of records: a slot set again to a shorter or longer
// code, the code buffer grown and reused, keeps only its last code.
TEST(RecordParser, CodeBufferReusedAcrossRecords) {
  NoteNaming naming;
  FingeringRecordParser parser(naming, 0);
  parser.ProcessLine("Nbf1");
  // 25 + 5 + 150 = 180 bytes, to grow the code buffer before the shorter codes reuse it.
  const std::string longCode = kFull + ";bmp=" + std::string(150, 'L');
  for (const std::string& line :
       std::vector<std::string>{"F00" + longCode, "F00dr1,10", "F00dMShort", "F00" + kGrouped})
    parser.ProcessLine(line);
  // Only the last of the four codes remains, read from kGrouped with its commas dropped and
  // nothing left over from longer codes.
  EXPECT_EQ(parser.Table().Code(500), kFull);
  parser.ProcessLine("F00" + longCode);
  // Writing the long code again after shorter ones restores it whole, with its suffix lowered.
  EXPECT_EQ(parser.Table().Code(500), kFull + ";bmp=" + std::string(150, 'l'));
  // All five records were accepted, including the free-text dMShort.
  EXPECT_EQ(parser.ErrorCount(), 0);
}

}  // namespace
}  // namespace holvinde
