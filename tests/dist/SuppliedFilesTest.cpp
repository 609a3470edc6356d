// The five fingering files that ship beside the program: each loads through
// its load kind without a refused record, and the trill charts hold
// what they promise (marked trill fingers, references that land on them).

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <string_view>

#include "core/data/FingeringCode.h"
#include "core/data/FingeringFields.h"
#include "core/data/FingeringNotation.h"
#include "core/data/FingeringTable.h"
#include "core/data/NoteNames.h"
#include "core/data/SlotIndex.h"
#include "core/files/FingeringFileLoader.h"
#include "core/files/LoadedFileState.h"

namespace holvinde {
namespace {

constexpr int kNoteCount = 36;  // three octaves of twelve notes

struct LoadedSet {
  LoadResult result;
  FingeringTable table;
  NoteNaming naming;
  LoadedFileState file;
};

// Loads a supplied file while the player has `playerType` chosen.
LoadedSet LoadSupplied(LoadKind kind, int playerType = kAlto) {
  LoadedSet set;
  set.naming.recorderType = playerType;
  LoadRequest request;
  request.kind = kind;
  request.programDirectory = HOLVINDE_DIST_DIR;
  set.result = LoadFingeringFile(request, set.table, set.naming, set.file);
  return set;
}

// The player's recorder type before each load; a file without an R record
// keeps it.
constexpr int kPlayerType = kBass;
constexpr int kKeepsPlayerType = -1;

struct SuppliedFile {
  LoadKind kind;
  int recorderType;  // kKeepsPlayerType: the file has no R record
  std::string_view captionStart;
  bool customNames;
  int readMeAvailable;
  int readMeMode;
  bool customStaff;
};

class SuppliedFileTest : public testing::TestWithParam<SuppliedFile> {};

TEST_P(SuppliedFileTest, LoadsWithoutErrorsAndSetsItsState) {
  const SuppliedFile& expected = GetParam();
  const LoadedSet set = LoadSupplied(expected.kind, kPlayerType);
  ASSERT_TRUE(set.result.outcome.ok) << set.result.path;
  EXPECT_EQ(set.result.errorCount, 0);
  EXPECT_TRUE(LoadMessages(set.result).empty());
  EXPECT_EQ(set.result.loadMessage, "File loaded OK; no errors detected");
  EXPECT_EQ(set.naming.recorderType,
            expected.recorderType == kKeepsPlayerType ? kPlayerType : expected.recorderType);
  EXPECT_TRUE(set.file.fileCaption.starts_with(expected.captionStart)) << set.file.fileCaption;
  EXPECT_EQ(set.naming.customNames, expected.customNames ? 1 : 0);
  EXPECT_EQ(set.result.customTypeDisplay, expected.customNames);
  EXPECT_EQ(set.file.readMeAvailable, expected.readMeAvailable);
  EXPECT_EQ(set.file.readMeMode, expected.readMeMode);
  EXPECT_EQ(set.result.readMeView, expected.readMeMode == 1);
  EXPECT_EQ(set.file.staff.customStaff, expected.customStaff ? 1 : 0);
  // No supplied file locks the trill display.
  EXPECT_EQ(set.file.trillLocked, 0);
  EXPECT_TRUE(set.result.trillSwitchEnabled);
}

TEST_P(SuppliedFileTest, EveryNoteHasAStandardEntryAndNoPictureIsNeeded) {
  const LoadedSet set = LoadSupplied(GetParam().kind);
  ASSERT_TRUE(set.result.outcome.ok);
  for (int base = 0; base < kNoteCount * kPositionsPerNote; base += kPositionsPerNote) {
    const std::string standard(set.table.Code(base));
    ASSERT_FALSE(standard.empty()) << "slot " << base;
    EXPECT_EQ(standard.front(), 'd') << "slot " << base;
  }
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const std::string code(set.table.Code(slot));
    EXPECT_EQ(code.find(kPictureSuffixMarker), std::string::npos) << "slot " << slot;
    EXPECT_NE(FormOf(code), CodeForm::PictureFile) << "slot " << slot;
  }
  for (int octave = 0; octave < 3; ++octave) {
    EXPECT_EQ(set.file.staff.picturePaths[octave], " ");
  }
}

// Every text the browser shows for a note expands to plain text in every
// naming mode: no placeholder is malformed or left over.
TEST_P(SuppliedFileTest, TextsExpandCompletelyInEveryNamingMode) {
  LoadedSet set = LoadSupplied(GetParam().kind);
  ASSERT_TRUE(set.result.outcome.ok);
  for (int mode : {kModeFull, kModeNormal, kModeFlat, kModeSharp}) {
    set.naming.enharmonicMode = mode;
    for (int slot = 0; slot < kSlotCount; ++slot) {
      const int octave = slot / kSlotsPerOctave;
      const int note = slot % kSlotsPerOctave / kPositionsPerNote;
      SelectNoteNames(set.naming, octave);
      const std::string code(set.table.Code(slot));
      const CodeForm form = FormOf(code);
      std::string_view shown = set.table.Text(slot);
      if (form == CodeForm::Message || form == CodeForm::WideMessage) shown = FreeText(code);
      EXPECT_LE(shown.size(), 199u) << "slot " << slot;
      const std::string expanded = ExpandPlaceholders(set.naming, shown, note, octave);
      EXPECT_EQ(expanded.find('%'), std::string::npos) << "slot " << slot << ": " << expanded;
    }
    for (int heading = 0; heading < kHeadingCount; ++heading) {
      const std::string expanded = ExpandPlaceholders(set.naming, set.table.Heading(heading), 0, 0);
      EXPECT_EQ(expanded.find('%'), std::string::npos) << expanded;
    }
  }
}

// The files are written as the program writes files: CR LF line ends and
// lines the loader reads whole.
TEST_P(SuppliedFileTest, LinesEndInCrLfAndFitTheLineLength) {
  const LoadedSet set = LoadSupplied(GetParam().kind);
  std::ifstream in(set.result.path, std::ios::binary);
  ASSERT_TRUE(in) << set.result.path;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(bytes.empty());
  EXPECT_TRUE(bytes.ends_with("\r\n"));
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t lf = bytes.find('\n', start);
    ASSERT_NE(lf, std::string::npos);
    ASSERT_GT(lf, start) << "bare line feed at byte " << lf;
    EXPECT_EQ(bytes[lf - 1], '\r') << "at byte " << lf;
    EXPECT_LE(lf - 1 - start, 200u) << "line at byte " << start;
    start = lf + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    AllFive, SuppliedFileTest,
    testing::Values(
        SuppliedFile{LoadKind::Normtril, kKeepsPlayerType, "Trills", false, 0, 0, false},
        SuppliedFile{LoadKind::Turntril, kKeepsPlayerType, "Turned trills", false, 0, 0, false},
        SuppliedFile{LoadKind::Learn, kSoprano, "Beginner:", false, 1, 1, false},
        SuppliedFile{LoadKind::Tamsket, kAlto, "Beginner 2:", true, 0, 0, true},
        SuppliedFile{LoadKind::German, kSoprano, "German fingering:", false, 1, 1, false}),
    [](const testing::TestParamInfo<SuppliedFile>& info) {
      const std::string_view name = LoadKindFileName(info.param.kind);
      return std::string(name.substr(0, name.find('.')));
    });

// A trill text's opening: "%%+00 to %b+02 trill" with any of the three
// placeholder kinds, the shown note first and the other `offset` away.
bool OpensWithTrill(std::string_view text, std::string_view offset) {
  const auto placeholderAt = [&](std::size_t at, std::string_view signAndDigits) {
    return text.size() >= at + 5 && text[at] == '%' &&
           std::string_view("%b#").find(text[at + 1]) != std::string_view::npos &&
           text.substr(at + 2, 3) == signAndDigits;
  };
  return placeholderAt(0, "+00") && text.substr(5, 4) == " to " && placeholderAt(9, offset) &&
         text.substr(14).starts_with(" trill");
}

// The trill mark digit names the interval: 1 whole tone, 2 semitone.
char TrillMarkOf(std::string_view code) {
  for (std::size_t pos = 2; pos + 1 < 23 && pos < code.size(); pos += 2) {
    if (code[pos] != '-') return code[pos];
  }
  return '-';
}

TEST(NormtrilTest, EveryTrillEntryMarksTrillFingersAndNamesItsInterval) {
  const LoadedSet set = LoadSupplied(LoadKind::Normtril);
  ASSERT_TRUE(set.result.outcome.ok);
  int trills = 0;
  for (int base = 0; base < kNoteCount * kPositionsPerNote; base += kPositionsPerNote) {
    for (int position = 1; position < kPositionsPerNote; ++position) {
      const std::string code(set.table.Code(base + position));
      if (code.empty() || FormOf(code) != CodeForm::Fingering) continue;
      SCOPED_TRACE("slot " + std::to_string(base + position) + " " + code);
      ++trills;
      const ResolvedFingering resolved = ResolveFingeringCode(set.table, code, base);
      const FingeringFields fields = ReadFingeringFields(resolved.code);
      EXPECT_GE(CountTrillFields(fields), 1);
      // The lower note sounds with the trill fingers down, except for the odd
      // fingerings whose trill-mode digit inverts that.
      const TrillDirection expected =
          fields.trillMode == '1' ? TrillDirection::Up : TrillDirection::Down;
      EXPECT_EQ(resolved.direction, expected);
      EXPECT_EQ(DirectionMarker(ApplyTrillDisplay(resolved.code, resolved.direction, true),
                                resolved.direction),
                expected == TrillDirection::Down ? "v" : "^");
      const std::string text(set.table.Text(base + position));
      const char mark = TrillMarkOf(code);
      ASSERT_TRUE(mark == '1' || mark == '2');
      EXPECT_TRUE(OpensWithTrill(text, mark == '1' ? "+02" : "+01")) << text;
    }
  }
  EXPECT_GT(trills, 0);
}

TEST(TurntrilTest, EveryTrillReferenceShowsTheUpperNoteWithTrillFingersUp) {
  const LoadedSet set = LoadSupplied(LoadKind::Turntril);
  ASSERT_TRUE(set.result.outcome.ok);
  int references = 0;
  for (int base = 0; base < kNoteCount * kPositionsPerNote; base += kPositionsPerNote) {
    for (int position = 1; position < kPositionsPerNote; ++position) {
      const std::string code(set.table.Code(base + position));
      if (FormOf(code) != CodeForm::TrillReference) continue;
      SCOPED_TRACE("slot " + std::to_string(base + position) + " " + code);
      ++references;
      const ResolvedFingering resolved = ResolveFingeringCode(set.table, code, base);
      ASSERT_EQ(FormOf(resolved.code), CodeForm::Fingering);
      EXPECT_NE(resolved.code, kUnavailableFingering);
      EXPECT_EQ(resolved.code.front(), 'h') << "the lower note's copy stays hidden";
      EXPECT_EQ(resolved.direction, TrillDirection::Up);
      EXPECT_EQ(DirectionMarker(ApplyTrillDisplay(resolved.code, resolved.direction, true),
                                resolved.direction),
                "^");
      const std::string text(set.table.Text(base + position));
      EXPECT_TRUE(OpensWithTrill(text, code[2] == '1' ? "-02" : "-01")) << text;
      EXPECT_EQ(TrillMarkOf(resolved.code), code[2] == '1' ? '1' : '2');
    }
  }
  EXPECT_GT(references, 0);
}

// The same trill seen from both ends: each trill fingering of normtril.txt is
// the hidden target of a reference in turntril.txt, unless it is one of the
// odd fingerings, which turntril.txt writes out under the upper note.
TEST(TurntrilTest, HoldsEveryTrillOfNormtril) {
  const LoadedSet normal = LoadSupplied(LoadKind::Normtril);
  const LoadedSet turned = LoadSupplied(LoadKind::Turntril);
  ASSERT_TRUE(normal.result.outcome.ok);
  ASSERT_TRUE(turned.result.outcome.ok);
  for (int base = 0; base < kNoteCount * kPositionsPerNote; base += kPositionsPerNote) {
    for (int position = 1; position < kPositionsPerNote; ++position) {
      const std::string code(normal.table.Code(base + position));
      if (FormOf(code) != CodeForm::Fingering) continue;
      SCOPED_TRACE("normtril slot " + std::to_string(base + position) + " " + code);
      const std::string body = code.substr(1);
      const int upperBase = base + (TrillMarkOf(code) == '1' ? 200 : 100);
      bool found = false;
      for (int upperPosition = 1; upperPosition < kPositionsPerNote && !found; ++upperPosition) {
        const std::string upper(turned.table.Code(upperBase + upperPosition));
        if (FormOf(upper) == CodeForm::TrillReference) {
          found = ResolveFingeringCode(turned.table, upper, upperBase).code.substr(1) == body;
        } else if (FormOf(upper) == CodeForm::Fingering && body[22] == '1') {
          // written out with the trill-mode digit cleared
          std::string odd = body;
          odd[22] = '0';
          found = upper.substr(1) == odd;
        }
      }
      EXPECT_TRUE(found);
    }
  }
}

TEST(LearnTest, OpensWithItsReadMeAndCoversTheFirstYear) {
  const LoadedSet set = LoadSupplied(LoadKind::Learn);
  ASSERT_TRUE(set.result.outcome.ok);
  EXPECT_TRUE(set.result.readMeButtonVisible);
  EXPECT_EQ(FormOf(set.table.Code(kReadMeBase)), CodeForm::Message);
  int readMeEntries = 0;
  for (int position = 1; position < kPositionsPerNote; ++position) {
    if (!set.table.Code(kReadMeBase + position).empty()) ++readMeEntries;
  }
  EXPECT_GE(readMeEntries, 2);
  // Low C to B and high C to F: a fingering with a tip each.
  for (int index = 0; index < 18; ++index) {
    const int base = index * kPositionsPerNote;
    SCOPED_TRACE("note base " + std::to_string(base));
    EXPECT_EQ(FormOf(set.table.Code(base)), CodeForm::Fingering);
    EXPECT_FALSE(set.table.Text(base).empty());
  }
}

TEST(TamsketTest, GivesGermanNamesForAllThreeOctaves) {
  LoadedSet set = LoadSupplied(LoadKind::Tamsket);
  ASSERT_TRUE(set.result.outcome.ok);
  static constexpr std::array<std::string_view, 12> kGerman = {"f", "fis", "g",   "gis", "a",  "b",
                                                               "h", "c",   "cis", "d",   "es", "e"};
  for (int octave = 0; octave < 3; ++octave) {
    for (int note = 0; note < 12; ++note) {
      // The alto's lowest note is f1; the octave digit steps up at c.
      const int digit = octave + 1 + (note >= 7 ? 1 : 0);
      const std::string expected = std::string(kGerman[note]) + std::to_string(digit);
      EXPECT_EQ(set.naming.customNoteNames[octave][note], expected)
          << "octave " << octave + 1 << " note " << note;
      EXPECT_LE(expected.size(), 5u);
    }
    SelectNoteNames(set.naming, octave);
    EXPECT_EQ(set.naming.currentNoteNames, set.naming.customNoteNames[octave]);
    EXPECT_NE(set.file.staff.staffTexts[octave], " ");
  }
  EXPECT_EQ(ExpandPlaceholders(set.naming, "%%+00 to %%+01", 11, 0), "e2 to f2");
}

// German fingering differs from baroque in F and F# of the low octave and F
// of the second: thumb and holes 1 to 4 for F, the fork 0 123-567 for F#.
TEST(GermanTest, GivesTheGermanFingeringsAndSaysWhereTheyDiffer) {
  const LoadedSet set = LoadSupplied(LoadKind::German);
  ASSERT_TRUE(set.result.outcome.ok);
  EXPECT_EQ(set.naming.recorderType, kSoprano);
  EXPECT_TRUE(set.result.readMeView);
  struct Note {
    int base;
    std::string_view code;
  };
  for (const Note& n :
       {Note{500, "dc-c-c-c-c-o-o-o-o-o-o-00"}, Note{600, "dc-c-c-c-o-c-c-c-c-c-o-00"},
        Note{1700, "dp-c-c-c-c-o-o-o-o-o-o-00"}}) {
    EXPECT_EQ(set.table.Code(n.base), n.code) << n.base;
    EXPECT_TRUE(set.table.Text(n.base).starts_with("German fingering:")) << n.base;
  }
  // C5 to D7: a fingering for every note, and only the three German notes
  // call themselves German.
  int german = 0;
  for (int base = 0; base <= 2600; base += kPositionsPerNote) {
    SCOPED_TRACE(base);
    EXPECT_EQ(FormOf(set.table.Code(base)), CodeForm::Fingering);
    if (set.table.Text(base).starts_with("German fingering:")) ++german;
  }
  EXPECT_EQ(german, 3);
}

// The holes a German chart text says are closed, half closed or open: the
// phrases "thumb and holes 1 to 3 and 5 to 7 closed", "hole 6 half covered",
// "thumb half closed" of its first sentence (up to ". " or ": "; the
// sentences after it may speak of other fingerings).
struct DescribedHoles {
  std::array<std::string, kHoleCount> state;  // per hole: "", "closed", "half" or "open"
  bool bellClosed = false;
};

std::vector<int> HoleNumbers(const std::string& list) {
  std::vector<int> holes;
  static const std::regex kItem(R"(([1-7])(?: to ([1-7]))?)");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), kItem);
       it != std::sregex_iterator(); ++it) {
    const int first = std::stoi((*it)[1]);
    const int last = (*it)[2].matched ? std::stoi((*it)[2]) : first;
    for (int hole = first; hole <= last; ++hole) holes.push_back(hole);
  }
  return holes;
}

DescribedHoles DescribeHoles(std::string text) {
  if (text.starts_with("German fingering: ")) text.erase(0, 18);
  const std::size_t end = std::min(text.find(". "), text.find(": "));
  if (end != std::string::npos) text.resize(end);
  static const std::string kList = R"([1-7](?:(?:, | and | to |, and )[1-7])*)";
  static const std::regex kPhrase("\\b(?:(thumb)(?: and holes? (" + kList + "))?|holes? (" + kList +
                                      ")) (half closed|half covered|closed|open)",
                                  std::regex::icase);
  DescribedHoles described;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kPhrase);
       it != std::sregex_iterator(); ++it) {
    std::string state = (*it)[4].str();
    if (state.starts_with("half")) state = "half";
    std::vector<int> holes = HoleNumbers((*it)[(*it)[3].matched ? 3 : 2].str());
    if ((*it)[1].matched) holes.push_back(kThumb);
    for (int hole : holes) described.state[static_cast<std::size_t>(hole)] = state;
  }
  described.bellClosed = text.find("bell end closed") != std::string::npos;
  return described;
}

// german.txt promises that each text names every hole that is closed: a
// player learning German fingering from the texts alone gets the whole
// fingering, and no hole the text names stands otherwise in the picture.
TEST(GermanTest, EveryStandardTextNamesEachClosedHole) {
  const LoadedSet set = LoadSupplied(LoadKind::German);
  ASSERT_TRUE(set.result.outcome.ok);
  int described = 0;
  for (int base = 0; base < kNoteCount * kPositionsPerNote; base += kPositionsPerNote) {
    const std::string code(set.table.Code(base));
    if (FormOf(code) != CodeForm::Fingering) continue;
    const std::string text(set.table.Text(base));
    SCOPED_TRACE("slot " + std::to_string(base) + " " + FingeringTextNotation(code) + ": " + text);
    ++described;
    const FingeringFields fields = ReadFingeringFields(code);
    const DescribedHoles said = DescribeHoles(text);
    for (int hole = 0; hole < kBell; ++hole) {
      const HoleState state = fields.holes[static_cast<std::size_t>(hole)].state;
      const std::string expected = state == HoleState::Open     ? "open"
                                   : state == HoleState::Closed ? "closed"
                                                                : "half";
      const std::string& named = said.state[static_cast<std::size_t>(hole)];
      if (state == HoleState::Open) {
        EXPECT_TRUE(named.empty() || named == "open") << "hole " << hole << " is open";
      } else {
        EXPECT_EQ(named, expected) << "hole " << hole;
      }
    }
    EXPECT_EQ(said.bellClosed, fields.holes[kBell].state == HoleState::Closed);
  }
  EXPECT_EQ(described, 27);  // C5 to D7
}

// German recorders differ from maker to maker in these notes, which the chart
// gives in baroque fingering: their texts say to check them, and the ReadMe
// names them rather than claiming that only F and F# differ.
TEST(GermanTest, NotesThatDifferOnGermanRecordersSaySoAndTheReadMeNamesThem) {
  const LoadedSet set = LoadSupplied(LoadKind::German);
  ASSERT_TRUE(set.result.outcome.ok);
  struct Note {
    int base;
    std::string_view readMeName;
  };
  static constexpr Note kDiffering[] = {{800, "G#"}, {1000, "Bb"}, {1800, "high F#"}, {2000, "G#"}};
  static constexpr std::string_view kCheck =
      "German recorders differ in this note: check it by ear or with the Tuner.";
  std::string readMe;
  for (int position = 0; position < kPositionsPerNote; ++position)
    readMe += std::string(FreeText(set.table.Code(kReadMeBase + position))) + "\n";
  for (const Note& note : kDiffering) {
    EXPECT_TRUE(set.table.Text(note.base).ends_with(kCheck)) << set.table.Text(note.base);
    EXPECT_NE(readMe.find(note.readMeName), std::string::npos) << note.readMeName;
  }
  int checked = 0;
  for (int base = 0; base < kNoteCount * kPositionsPerNote; base += kPositionsPerNote)
    if (set.table.Text(base).find("German recorders differ") != std::string::npos) ++checked;
  EXPECT_EQ(checked, static_cast<int>(std::size(kDiffering)));
  EXPECT_EQ(readMe.find("far too high"), std::string::npos);
  EXPECT_EQ(readMe.find("Only F"), std::string::npos);
  EXPECT_NE(readMe.find("noticeably sharp"), std::string::npos);
}

}  // namespace
}  // namespace holvinde
