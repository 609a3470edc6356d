/*
 * Tests the note-name helpers. SelectNoteNames fills a NoteNaming's currentNoteNames from its
 * recorder type and enharmonic mode, or from its custom names. BuildNoteCaption, NoteCodeIndex and
 * ExpandPlaceholders are then checked on top of those tables. The placeholders "%%", "%b" and "%#"
 * take a sign and two digits, and are checked against mode, type, octave wrap and a cap on how
 * much input is read.
 */
#include <gtest/gtest.h>

#include "core/data/NoteNames.h"

namespace holvinde {
namespace {

// Sets type and mode, then selects the table; the selection reads both fields, so it must come
// last. The octave defaults to 0, which is row 0 of the custom names.
NoteNaming Naming(int type, int mode, int octave = 0) {
  NoteNaming naming;
  naming.recorderType = type;
  naming.enharmonicMode = mode;
  SelectNoteNames(naming, octave);
  return naming;
}

TEST(SelectNoteNames, TypeAndModeChooseTheTable) {
  // On the alto, note 0 is F; on the soprano it is C. The trill cases below confirm this: "%%+00"
  // gives F on the alto and C on the soprano.
  EXPECT_EQ(Naming(kAlto, kModeFull).currentNoteNames, kFullNamesFromF);
  EXPECT_EQ(Naming(kBass, kModeSharp).currentNoteNames, kSharpNames);
  EXPECT_EQ(Naming(kAlto, 7).currentNoteNames, kSharpNames);  // unknown mode reads as Sharp
  EXPECT_EQ(Naming(kSoprano, kModeFull).currentNoteNames, kFullNamesFromC);
  const NoteNameTable sopranoNormal = {"C",  "C#", "D",  "Eb", "E",  "F",
                                       "F#", "G",  "Ab", "A",  "Bb", "B"};
  EXPECT_EQ(Naming(kSoprano, kModeNormal).currentNoteNames, sopranoNormal);
  // Normal and Flat differ only at indices 1 and 6, where Normal writes C# and F#. Both spell
  // indices 3, 8 and 10 as flats.
  const NoteNameTable sopranoFlat = {"C",  "Db", "D",  "Eb", "E",  "F",
                                     "Gb", "G",  "Ab", "A",  "Bb", "B"};
  EXPECT_EQ(Naming(kSoprano, kModeFlat).currentNoteNames, sopranoFlat);
}

// SelectNoteNames copies the customNoteNames row for the given octave into currentNoteNames. Only
// entry 0 of each row is set here, so only index 0 is compared.
TEST(SelectNoteNames, CustomNamesFollowTheOctave) {
  NoteNaming naming;
  naming.customNames = 1;
  naming.customNoteNames[0][0] = "Do";
  naming.customNoteNames[1][0] = "Do'";
  naming.customNoteNames[2][0] = "Do''";
  SelectNoteNames(naming, 0);
  EXPECT_EQ(naming.currentNoteNames[0], "Do");
  SelectNoteNames(naming, 2);
  EXPECT_EQ(naming.currentNoteNames[0], "Do''");
  SelectNoteNames(naming, 5);  // any other octave reads octave 3
  EXPECT_EQ(naming.currentNoteNames[0], "Do''");
}

TEST(NoteCaption, NameAndOctave) {
  const NoteNaming naming = Naming(kAlto, kModeFull);
  // The caption shows the octave counted from 1, so octave 1 prints "octave 2". Note 1 on the alto
  // in Full mode is F#/Gb.
  EXPECT_EQ(BuildNoteCaption(naming, 1, 1), "F#/Gb, octave 2");
  EXPECT_EQ(BuildNoteCaption(naming, 11, 0), "E, octave 1");
  // Octave 9 still prints "octave 3", the highest shown.
  EXPECT_EQ(BuildNoteCaption(naming, 0, 9), "F, octave 3");
}

TEST(ResetCustomNames, MarksUnsetEntries) {
  NoteNaming naming;
  naming.customNames = 1;
  naming.customNoteNames[1][4] = "La";
  // Clears the flag and refills the rows, overwriting the "La" set above. In the entries checked,
  // row 0 becomes a single space and rows 1 and 2 become "vwxyz".
  ResetCustomNames(naming);
  EXPECT_EQ(naming.customNames, 0);
  EXPECT_EQ(naming.customNoteNames[0][4], " ");
  EXPECT_EQ(naming.customNoteNames[1][4], "vwxyz");
  EXPECT_EQ(naming.customNoteNames[2][11], "vwxyz");
}

TEST(NoteCodes, IndexOfEachCode) {
  EXPECT_EQ(NoteCodeIndex("fn"), 0);
  EXPECT_EQ(NoteCodeIndex("en"), 11);
  // Index 12 comes after the eleven steps above "fn", so codes are not limited to the twelve
  // notes.
  EXPECT_EQ(NoteCodeIndex("ng"), 12);
  EXPECT_EQ(NoteCodeIndex("FN"), -1);  // codes are compared in lower case only
  EXPECT_EQ(NoteCodeIndex("f"), -1);
}

// Every pair of bytes, and codes of other sizes, against a search of the
// code list by string.
TEST(NoteCodes, EveryTwoBytesLikeTheCodeList) {
  // Reference answer: a linear search of kNoteCodes by whole-string equality, returning the first
  // match or -1.
  const auto byList = [](std::string_view code) {
    for (std::size_t i = 0; i < kNoteCodes.size(); ++i)
      if (kNoteCodes[i] == code) return static_cast<int>(i);
    return -1;
  };
  // All 65536 two-byte codes, including zero bytes and bytes above 127, must agree with the
  // search. So no code outside the list can map to an index.
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      // A char array rather than a literal, so a zero byte stays inside the two-byte view.
      const char code[2] = {static_cast<char>(first), static_cast<char>(second)};
      const std::string_view view(code, 2);
      ASSERT_EQ(NoteCodeIndex(view), byList(view)) << first << ' ' << second;
    }
  }
  // Lengths 0, 1 and 3 all give -1, even "fnx" and "ngg", which begin with a listed code.
  for (const std::string_view code : {"", "n", "fnx", "ngg", "bf1"})
    EXPECT_EQ(NoteCodeIndex(code), -1) << code;
  // Each code maps back to its own index. A duplicate in the list would fail here, because both
  // lookups return the first match.
  for (std::size_t i = 0; i < kNoteCodes.size(); ++i)
    EXPECT_EQ(NoteCodeIndex(kNoteCodes[i]), static_cast<int>(i));
}

// One row of the table-driven test: a naming, the shown note (0 to 11), the input text and its
// expansion at octave 0.
struct ExpandCase {
  const char* name;
  int type, mode, note;
  std::string text;
  std::string expected;
};

// Worked offsets: "%%-02" from note 0 gives (0 - 2 + 12) % 12 = 10, which is D# in Sharp mode.
// "%%+13" from note 5 gives 18 % 12 = 6, which is B. "+0x" reads as 0 and "+-1" as -1.
TEST(ExpandPlaceholders, ReplacesNotesByModeAndType) {
  const ExpandCase cases[] = {
      {"trill full", kAlto, kModeFull, 0, "%%+00 to %%-01 trill", "F to E trill"},
      {"full", kAlto, kModeFull, 0, "%%+01", "F#/Gb"},
      {"normal", kAlto, kModeNormal, 0, "%%+01", "F#"},
      {"flat", kAlto, kModeFlat, 0, "%%+01", "Gb"},
      {"sharp", kAlto, kModeSharp, 0, "%%+01", "F#"},
      {"%b ignores mode", kAlto, kModeFlat, 0, "%b+03", "G#/Ab"},
      {"%# ignores mode", kAlto, kModeSharp, 0, "%#+03", "G#/Ab"},
      {"down wraps", kAlto, kModeSharp, 0, "%%-02", "D#"},
      {"soprano", kSoprano, kModeFull, 0, "%%+00 to %%-01 trill", "C to B trill"},
      {"soprano %b", kSoprano, kModeNormal, 0, "%b+03", "D#/Eb"},
      {"bass reads as F", kBass, kModeFull, 5, "%%+00", "A#/Bb"},
      {"bass %b reads as F", kBass, kModeSharp, 0, "%b+03", "G#/Ab"},
      {"bass %# reads as F", kBass, kModeFlat, 7, "%#+01", "C#/Db"},
      {"+12 is the note itself", kAlto, kModeFull, 4, "%%+12|%%-12", "A|A"},
      {"+13 wraps", kAlto, kModeFull, 5, "%%+13", "B"},
      {"line end", kAlto, kModeFull, 0, "a%nb", "a\r\nb"},
      {"lone percent", kAlto, kModeFull, 0, "100%", "100%"},
      {"other after percent", kAlto, kModeFull, 0, "%x", "%x"},
      {"cut placeholder ends output", kAlto, kModeFull, 0, "ab %%+0", "ab "},
      {"percent pair at end", kAlto, kModeFull, 0, "ab%%", "ab"},
      {"digits read like atoi", kAlto, kModeFull, 0, "%%+0x|%%+5a", "F|A#/Bb"},
      {"minus sign in digits", kAlto, kModeFull, 0, "%%+-1", "E"},
      {"empty", kAlto, kModeFull, 0, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const NoteNaming naming = Naming(c.type, c.mode);
    EXPECT_EQ(ExpandPlaceholders(naming, c.text, c.note, 0), c.expected);
  }
}

// Input is read no further than index 198. A placeholder at 194 fits, since its five characters
// end at 198. One starting at 195 to 198 is copied raw, up to index 198.
TEST(ExpandPlaceholders, CutOffsNearTheBufferEnd) {
  const NoteNaming naming = Naming(kAlto, kModeFull);
  const std::string pad194(194, '.');
  EXPECT_EQ(ExpandPlaceholders(naming, pad194 + "%%+01", 0, 0), pad194 + "F#/Gb");
  for (int start = 195; start <= 198; ++start) {
    const std::string pad(start, '.');
    const std::string text = pad + "%%+01";
    // Copied unchanged, and nothing from index 199 on is read.
    EXPECT_EQ(ExpandPlaceholders(naming, text, 0, 0), text.substr(0, 199)) << start;
  }
  const std::string long250(250, 'x');
  EXPECT_EQ(ExpandPlaceholders(naming, long250, 0, 0).size(), 199u);
  // The zero byte ends the text, as it would in a C string.
  EXPECT_EQ(ExpandPlaceholders(naming, std::string("ab\0cd", 5), 0, 0), "ab");
}

TEST(ExpandPlaceholders, CustomNamesCrossOctaveBorders) {
  NoteNaming naming;
  naming.customNames = 1;
  for (int n = 0; n < 12; ++n) {
    naming.customNoteNames[0][n] = "a" + std::to_string(n);
    naming.customNoteNames[1][n] = "b" + std::to_string(n);
    naming.customNoteNames[2][n] = "c" + std::to_string(n);
  }
  // Only octave 0 is selected, yet the results come from rows 1 and 2. So expansion reads
  // customNoteNames by the octave it is passed, moving to the next row past note 11 and staying in
  // row 0 below note 0.
  SelectNoteNames(naming, 0);
  EXPECT_EQ(ExpandPlaceholders(naming, "%%+01", 11, 0), "b0");
  EXPECT_EQ(ExpandPlaceholders(naming, "%%-01", 0, 0), "a11");
  EXPECT_EQ(ExpandPlaceholders(naming, "%b-01", 0, 1), "a11");
  EXPECT_EQ(ExpandPlaceholders(naming, "%#+00", 0, 1), "b0");
  EXPECT_EQ(ExpandPlaceholders(naming, "%%+01", 11, 1), "c0");
  // From note 11 of octave 2, +12 would pass the last row, so it stays in row 2 and gives c11.
  EXPECT_EQ(ExpandPlaceholders(naming, "%%+12", 11, 2), "c11");
}

TEST(ExpandPlaceholders, EnharmonicModeChangesOnlyPercentPercent) {
  const std::string text = "%%+01 %b+01 %#+01";
  EXPECT_EQ(ExpandPlaceholders(Naming(kAlto, kModeFlat), text, 0, 0), "Gb F#/Gb F#/Gb");
  EXPECT_EQ(ExpandPlaceholders(Naming(kAlto, kModeSharp), text, 0, 0), "F# F#/Gb F#/Gb");
}

}  // namespace
}  // namespace holvinde
