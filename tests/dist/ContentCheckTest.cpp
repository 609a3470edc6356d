// Musical checks over every fingering set the program carries: the built-in
// chart and each supplied file. They read what a player reads - the expanded
// texts in every naming mode and on every recorder type a set serves - and
// compare it with the fingerings the set holds, so a text that names the
// wrong trill, a trill labelled differently at its two notes, or one
// fingering given for two different notes is found in any set.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/BuiltInFingerings.h"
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

constexpr int kNoteSlots = 3600;  // three octaves of twelve notes

struct ChartSet {
  std::string name;
  FingeringTable table;
  NoteNaming naming;
  std::vector<int> types;  // the recorder types whose names the texts must suit
  bool baroque = true;     // compared with the built-in chart's fingerings
};

ChartSet BuiltInSet() {
  ChartSet set;
  set.name = "built-in";
  set.table.Clear();
  FillBuiltIn(set.table);
  set.types = {kAlto, kSoprano, kBass};
  return set;
}

ChartSet SuppliedSet(LoadKind kind, std::vector<int> types, bool baroque = true) {
  ChartSet set;
  set.name = std::string(LoadKindFileName(kind));
  LoadRequest request;
  request.kind = kind;
  request.programDirectory = HOLVINDE_DIST_DIR;
  LoadedFileState file;
  const LoadResult result = LoadFingeringFile(request, set.table, set.naming, file);
  EXPECT_TRUE(result.outcome.ok) << set.name;
  EXPECT_EQ(result.errorCount, 0) << set.name;
  set.types = std::move(types);
  set.baroque = baroque;
  return set;
}

// Every set; the trill files have no R record and serve every recorder type.
std::vector<ChartSet> AllSets() {
  std::vector<ChartSet> sets;
  sets.push_back(BuiltInSet());
  sets.push_back(SuppliedSet(LoadKind::Normtril, {kAlto, kSoprano, kBass}));
  sets.push_back(SuppliedSet(LoadKind::Turntril, {kAlto, kSoprano, kBass}));
  sets.push_back(SuppliedSet(LoadKind::Learn, {kSoprano}));
  sets.push_back(SuppliedSet(LoadKind::Tamsket, {kAlto}));
  sets.push_back(SuppliedSet(LoadKind::German, {kSoprano}, false));
  return sets;
}

// Built-in texts that stay word for word as the original chart wrote them,
// although their plain placeholders spell some trills with the wrong letter
// in Flat or Sharp naming or on the C instrument.
const std::set<int> kVerbatimBuiltInTexts = {510, 520, 620, 630, 640, 2510, 2520, 2530, 2540};

bool IsVerbatim(const ChartSet& set, int slot) {
  return set.name == "built-in" && kVerbatimBuiltInTexts.contains(slot);
}

// The text a slot shows: its info text, or the text of a message.
std::string_view ShownText(const FingeringTable& table, int slot) {
  // A view into the table: the message's text must outlive this call.
  const std::string_view code = table.Code(slot);
  const CodeForm form = FormOf(code);
  if (form == CodeForm::Message || form == CodeForm::WideMessage) return FreeText(code);
  return table.Text(slot);
}

// ---- note names ------------------------------------------------------------

struct Spelling {
  int letter;      // 0 C, 1 D ... 6 B
  int pitchClass;  // 0 C ... 11 B
};

// The spellings a shown name stands for: "G#/Ab" stands for both.
std::vector<Spelling> SpellingsOf(std::string_view name) {
  static constexpr std::string_view kLetters = "CDEFGAB";
  static constexpr int kNatural[] = {0, 2, 4, 5, 7, 9, 11};
  std::vector<Spelling> spellings;
  std::size_t start = 0;
  while (start < name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view part = name.substr(start, end - start);
    const std::size_t letter = kLetters.find(part.front());
    int pitch = kNatural[letter];
    if (part.size() > 1) pitch += part[1] == '#' ? 1 : -1;
    spellings.push_back({static_cast<int>(letter), (pitch + 12) % 12});
    start = end + 1;
  }
  return spellings;
}

// A trill the text names: two notes a second apart on neighbouring letters.
struct NamedTrill {
  int lowerPitch;
  int upperPitch;
  int semitones;
};

// The readings of "X to Y" as a second between neighbouring letters; empty
// when the names cannot be read so (a misspelled or wrong trill).
std::vector<NamedTrill> ReadAsSecond(std::string_view x, std::string_view y) {
  std::vector<NamedTrill> readings;
  for (const Spelling& a : SpellingsOf(x)) {
    for (const Spelling& b : SpellingsOf(y)) {
      for (const auto& [low, high] : {std::pair{a, b}, std::pair{b, a}}) {
        const int semitones = (high.pitchClass - low.pitchClass + 12) % 12;
        if ((low.letter + 1) % 7 == high.letter && (semitones == 1 || semitones == 2))
          readings.push_back({low.pitchClass, high.pitchClass, semitones});
      }
    }
  }
  return readings;
}

const std::regex kNamedTrill(
    R"(\b((?:standard(?:\(\?\))?|alternate) )?([A-G][#b]?(?:/[A-G][#b]?)?) to ([A-G][#b]?(?:/[A-G][#b]?)?)(?![\w/#]))",
    std::regex::icase);

struct TrillPhrase {
  std::string label;  // "standard", "alternate" or empty
  std::string lower;  // the names as shown
  std::string upper;
};

// The "X to Y" phrases of a text that speaks of a trill.
std::vector<TrillPhrase> TrillPhrases(const std::string& expanded) {
  std::vector<TrillPhrase> phrases;
  std::string lowered = expanded;
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lowered.find("trill") == std::string::npos) return phrases;
  for (auto it = std::sregex_iterator(expanded.begin(), expanded.end(), kNamedTrill);
       it != std::sregex_iterator(); ++it) {
    std::string label = (*it)[1].str();
    std::transform(label.begin(), label.end(), label.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (label.starts_with("standard")) label = "standard";
    if (label.starts_with("alternate")) label = "alternate";
    // Names are capital letters; the case-blind match of the label must not
    // let "a to b" pass as a trill.
    const std::string x = (*it)[2].str();
    const std::string y = (*it)[3].str();
    if (!std::isupper(static_cast<unsigned char>(x.front())) ||
        !std::isupper(static_cast<unsigned char>(y.front())))
      continue;
    phrases.push_back({label, x, y});
  }
  return phrases;
}

// Pitch class of note 0 to 11 of a recorder type: F on the F instruments.
int PitchOf(int type, int note) {
  return ((type == kSoprano ? 0 : 5) + note) % 12;
}

// The interval a trill code stands for: 2 or 1 semitones, none for codes that
// name no interval (messages, fingerings without trill marks).
std::optional<int> CodeInterval(std::string_view code) {
  const CodeForm form = FormOf(code);
  if (form == CodeForm::TrillReference) return code.size() > 2 && code[2] == '1' ? 2 : 1;
  if (form != CodeForm::Fingering) return std::nullopt;
  std::set<char> marks;
  for (std::size_t pos = 2; pos < 23 && pos < code.size(); pos += 2) {
    if (code[pos] != '-') marks.insert(code[pos]);
  }
  if (marks.size() != 1) return std::nullopt;
  return *marks.begin() == '1' ? 2 : 1;
}

std::string Where(const ChartSet& set, int slot, int type, int mode) {
  static constexpr const char* kTypes[] = {"alto", "soprano", "bass"};
  static constexpr const char* kModes[] = {"Full", "Normal", "Flat", "Sharp"};
  return set.name + " slot " + std::to_string(slot) + " (" + kTypes[type] + ", " + kModes[mode] +
         " names)";
}

// For each type and naming mode a set serves: every slot's expanded text.
template <typename Visit>
void ForEachExpandedText(ChartSet& set, Visit visit) {
  for (int type : set.types) {
    for (int mode : {kModeFull, kModeNormal, kModeFlat, kModeSharp}) {
      set.naming.recorderType = type;
      set.naming.enharmonicMode = mode;
      for (int octave = 0; octave < 3; ++octave) {
        SelectNoteNames(set.naming, octave);
        for (int note = 0; note < 12; ++note) {
          const int base = octave * kSlotsPerOctave + note * kPositionsPerNote;
          for (int position = 0; position < kPositionsPerNote; ++position) {
            const int slot = base + position;
            const std::string_view text = ShownText(set.table, slot);
            if (text.empty()) continue;
            visit(slot, note, type, mode, ExpandPlaceholders(set.naming, text, note, octave));
          }
        }
      }
      // Custom names ignore type and mode: one round is enough.
      if (set.naming.customNames == 1) return;
    }
  }
}

// Every text that names a trill "X to Y" names a second between neighbouring
// letters in every naming mode, one of its notes is the note shown, and the
// interval is the one the code stands for.
TEST(ContentCheck, TrillTextsNameASecondThatFitsTheFingering) {
  for (ChartSet& set : AllSets()) {
    ForEachExpandedText(set, [&](int slot, int note, int type, int mode,
                                 const std::string& expanded) {
      if (IsVerbatim(set, slot)) return;
      for (const TrillPhrase& phrase : TrillPhrases(expanded)) {
        SCOPED_TRACE(Where(set, slot, type, mode) + ": " + expanded);
        const std::vector<NamedTrill> readings = ReadAsSecond(phrase.lower, phrase.upper);
        ASSERT_FALSE(readings.empty()) << phrase.lower << " to " << phrase.upper
                                       << " is no second between neighbouring letters";
        const int shown = PitchOf(type, note);
        const std::optional<int> interval = CodeInterval(set.table.Code(slot));
        const bool fits = std::any_of(readings.begin(), readings.end(), [&](const NamedTrill& t) {
          return (t.lowerPitch == shown || t.upperPitch == shown) &&
                 (!interval || *interval == t.semitones);
        });
        EXPECT_TRUE(fits) << "the trill does not start from the note shown, or its interval is not "
                          << (interval ? std::to_string(*interval) : std::string("any"))
                          << " semitone(s) as the code says";
      }
    });
  }
}

// The label a slot's text gives its trill: "standard", "alternate" or none.
std::string LabelOf(ChartSet& set, int slot) {
  const std::string_view text = ShownText(set.table, slot);
  set.naming.recorderType = kAlto;
  set.naming.enharmonicMode = kModeFull;
  const int octave = slot / kSlotsPerOctave;
  SelectNoteNames(set.naming, octave);
  const int note = slot % kSlotsPerOctave / kPositionsPerNote;
  for (const TrillPhrase& phrase : TrillPhrases(ExpandPlaceholders(set.naming, text, note, octave)))
    if (!phrase.label.empty()) return phrase.label;
  return {};
}

// A trill fingering shown at its lower note and referenced from its upper
// note carries the same label at both: one trill is not "standard" at one
// end and "alternate" at the other.
TEST(ContentCheck, BothEndsOfATrillLabelItAlike) {
  for (ChartSet& set : AllSets()) {
    int pairs = 0;
    for (int slot = 0; slot < kNoteSlots; ++slot) {
      const std::string code(set.table.Code(slot));
      if (FormOf(code) != CodeForm::TrillReference || code.size() != 5) continue;
      const int base = slot / kPositionsPerNote * kPositionsPerNote;
      const int target = base - (code[2] == '1' ? 200 : 100) + ReadDecimal(code.substr(3, 2));
      if (target < 0 || set.table.Code(target).empty() || set.table.Code(target).front() != 'd')
        continue;
      const std::string upper = LabelOf(set, slot);
      const std::string lower = LabelOf(set, target);
      if (upper.empty() || lower.empty()) continue;
      ++pairs;
      EXPECT_EQ(upper, lower) << set.name << ": slot " << slot << " calls the trill of slot "
                              << target << " " << upper << ", slot " << target << " calls it "
                              << lower;
    }
    if (set.name == "built-in") {
      EXPECT_GT(pairs, 0);
    }
  }
}

// ---- fingerings --------------------------------------------------------------

// A fingering as it sounds its own note: trill fingers as the direction says,
// without marks, visibility letter or trailing digits.
std::string SoundingKey(const FingeringTable& table, int slot) {
  const std::string code(table.Code(slot));
  if (FormOf(code) != CodeForm::Fingering) return {};
  const int base = slot / kPositionsPerNote * kPositionsPerNote;
  const ResolvedFingering resolved = ResolveFingeringCode(table, code, base);
  const std::string drawn = ApplyTrillDisplay(resolved.code, resolved.direction, false);
  if (drawn.size() < kFullCodeLength) return {};
  return drawn.substr(1, 22);
}

// The notes (0 to 35, octave by octave) each fingering of a set sounds.
std::map<std::string, std::set<int>> SoundingNotes(const FingeringTable& table) {
  std::map<std::string, std::set<int>> notes;
  for (int slot = 0; slot < kNoteSlots; ++slot) {
    const std::string key = SoundingKey(table, slot);
    if (!key.empty()) notes[key].insert(slot / kPositionsPerNote);
  }
  return notes;
}

// Fingerings that sound two notes on purpose, with the reason.
struct AllowedTwin {
  std::string_view fingering;  // 22 characters, as SoundingKey gives it
  std::set<int> notes;
  std::string_view reason;
};

const AllowedTwin kAllowedTwins[] = {
    {"p-c-c-o-c-c-o-o-o-o-o-",
     {18, 23, 30},
     "the standard fingering of note 11 of the second octave (E on the alto) also gives note 6 "
     "of the third (the B above) with a much firmer breath, as that note's text says; the "
     "built-in chart's unusual note 6 of the second octave (slot 1810) has these holes too, "
     "and its text warns of it"},
};

// One fingering given for two different notes of a set - or for a note of a
// baroque set and another note of the built-in chart - is a fault unless it
// is an allowed twin.
TEST(ContentCheck, NoFingeringSoundsTwoNotes) {
  const ChartSet builtIn = BuiltInSet();
  const auto builtInNotes = SoundingNotes(builtIn.table);
  for (const ChartSet& set : AllSets()) {
    auto notes = SoundingNotes(set.table);
    if (set.baroque) {
      for (const auto& [key, where] : builtInNotes) notes[key].insert(where.begin(), where.end());
    }
    for (const auto& [key, where] : notes) {
      if (where.size() < 2) continue;
      const bool allowed = std::any_of(
          std::begin(kAllowedTwins), std::end(kAllowedTwins),
          [&](const AllowedTwin& twin) { return twin.fingering == key && twin.notes == where; });
      std::string list;
      for (int n : where) list += " " + std::to_string(n / 12 + 1) + ":" + std::to_string(n % 12);
      EXPECT_TRUE(allowed) << set.name << ": " << FingeringTextNotation("d" + key + "00")
                           << " sounds the notes (octave:note)" << list;
    }
  }
}

// The fingering with every hole open but the thumb is the harsh F#/C# of the
// second octave: a trill that ends on it tells the player to start or end on
// the note's normal fingering.
TEST(ContentCheck, TrillsOnTheThumbOnlyFingeringSayToUseTheNormalOne) {
  static constexpr std::string_view kThumbOnly = "c-o-o-o-o-o-o-o-o-o-o-";
  for (const ChartSet& set : AllSets()) {
    for (int slot = 0; slot < kNoteSlots; ++slot) {
      const std::string code(set.table.Code(slot));
      const CodeForm form = FormOf(code);
      if (form != CodeForm::Fingering && form != CodeForm::TrillReference) continue;
      if (code.front() == 'h') continue;  // shown only through a reference with its own text
      const int base = slot / kPositionsPerNote * kPositionsPerNote;
      const ResolvedFingering resolved = ResolveFingeringCode(set.table, code, base);
      if (resolved.code.size() < kFullCodeLength ||
          CountTrillFields(ReadFingeringFields(resolved.code)) == 0)
        continue;
      const std::string lifted = ApplyTrillDisplay(resolved.code, TrillDirection::Up, false);
      if (lifted.substr(1, 22) != kThumbOnly) continue;
      EXPECT_NE(set.table.Text(slot).find("normally fingered"), std::string::npos)
          << set.name << " slot " << slot << ": " << set.table.Text(slot);
    }
  }
}

// The high F#/C# with the thumb half closed and only holes 4 and 5 down is
// the unstopped fingering that speaks only when slurred into and is
// noticeably sharp on many recorders: every text shown with it as the
// sounding note (alone, or as the note a trill reaches by lifting fingers)
// says both, and none calls it in tune.
TEST(ContentCheck, TheUnstoppedHighFSharpIsCalledSharpAndUntongued) {
  static constexpr std::string_view kUnstopped = "p-o-o-o-c-c-o-o-o-o-o-";
  // The built-in chart's slot 2560 has no text of its own; the message beside
  // it (slot 2562) says that it must be slurred.
  const std::set<int> kBuiltInWithoutText = {2560};
  int found = 0;
  for (const ChartSet& set : AllSets()) {
    for (int slot = 0; slot < kNoteSlots; ++slot) {
      const std::string code(set.table.Code(slot));
      const CodeForm form = FormOf(code);
      if (form != CodeForm::Fingering && form != CodeForm::TrillReference) continue;
      if (code.front() == 'h') continue;  // shown only through a reference with its own text
      const int base = slot / kPositionsPerNote * kPositionsPerNote;
      const ResolvedFingering resolved = ResolveFingeringCode(set.table, code, base);
      if (resolved.code.size() < kFullCodeLength) continue;
      const std::string lifted = ApplyTrillDisplay(resolved.code, TrillDirection::Up, false);
      if (lifted.substr(1, 22) != kUnstopped) continue;
      ++found;
      if (set.name == "built-in" && kBuiltInWithoutText.contains(slot)) continue;
      const std::string text(set.table.Text(slot));
      SCOPED_TRACE(set.name + " slot " + std::to_string(slot) + ": " + text);
      EXPECT_NE(text.find("noticeably sharp"), std::string::npos);
      EXPECT_NE(text.find("tongued"), std::string::npos);
      EXPECT_EQ(text.find("in tune"), std::string::npos);
    }
  }
  EXPECT_GT(found, 1);
}

// Texts that say how a fingering's holes stand ("with hole 6 half covered and
// hole 7 closed") agree with its picture. Trill fingers may stand either way,
// since a text may speak of either note of the trill.
struct HoleClaim {
  std::vector<int> holes;  // 0 thumb, 1..7
  std::string state;       // "open", "closed", "half covered", "half open"
};

std::vector<int> ReadHoleList(const std::string& list) {
  std::vector<int> holes;
  const std::regex range(R"((\d) to (\d))");
  std::smatch m;
  if (std::regex_search(list, m, range)) {
    for (int h = std::stoi(m[1]); h <= std::stoi(m[2]); ++h) holes.push_back(h);
  }
  const std::string rest = std::regex_replace(list, range, "");
  for (char c : rest)
    if (c >= '1' && c <= '7') holes.push_back(c - '0');
  return holes;
}

std::vector<HoleClaim> HoleClaims(const std::string& text) {
  static const std::regex kClause(
      R"(with ((?:(?:the thumb|holes? [0-7](?:(?:, | and | to |, and )[0-7])*|[0-7](?:(?:, | and | to )[0-7])*) (?:open|closed|half covered|half open)(?: and )?)+))");
  static const std::regex kPart(
      R"((the thumb|holes? [0-7](?:(?:, | and | to |, and )[0-7])*|[0-7](?:(?:, | and | to )[0-7])*) (open|closed|half covered|half open))");
  std::vector<HoleClaim> claims;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kClause);
       it != std::sregex_iterator(); ++it) {
    const std::string clause = (*it)[1].str();
    for (auto part = std::sregex_iterator(clause.begin(), clause.end(), kPart);
         part != std::sregex_iterator(); ++part) {
      const std::string subject = (*part)[1].str();
      HoleClaim claim;
      claim.holes = subject == "the thumb" ? std::vector<int>{0} : ReadHoleList(subject);
      claim.state = (*part)[2].str();
      claims.push_back(claim);
    }
  }
  return claims;
}

bool StateFits(const HoleReading& hole, const std::string& claimed) {
  if (hole.trill) return true;
  if (claimed == "open") return hole.state == HoleState::Open;
  if (claimed == "closed") return hole.state == HoleState::Closed;
  return hole.state == HoleState::HalfCovered || hole.state == HoleState::Partial;
}

TEST(ContentCheck, TextsDescribeTheHolesOfTheirFingering) {
  for (const ChartSet& set : AllSets()) {
    for (int slot = 0; slot < kNoteSlots; ++slot) {
      const std::string text(set.table.Text(slot));
      if (text.empty()) continue;
      const int base = slot / kPositionsPerNote * kPositionsPerNote;
      const ResolvedFingering resolved =
          ResolveFingeringCode(set.table, set.table.Code(slot), base);
      if (FormOf(resolved.code) != CodeForm::Fingering) continue;
      const FingeringFields fields = ReadFingeringFields(resolved.code);
      for (const HoleClaim& claim : HoleClaims(text)) {
        for (int hole : claim.holes) {
          EXPECT_TRUE(StateFits(fields.holes[hole], claim.state))
              << set.name << " slot " << slot << ": \"" << text << "\" but hole " << hole << " of "
              << FingeringTextNotation(resolved.code) << " is not " << claim.state;
        }
      }
    }
  }
}

// Sets that serve every recorder size do not speak of one size, nor of
// closing the bell with the knee, which only the smaller sizes can do.
TEST(ContentCheck, TypeNeutralSetsSpeakOfNoSingleSize) {
  static const std::regex kSizeWords(
      R"(\b(alto|altos|soprano|sopranos|tenor|tenors|bass|basses|knee)\b)", std::regex::icase);
  // Texts kept word for word from the original chart.
  const std::set<int> kVerbatim = {2500};
  for (ChartSet& set : AllSets()) {
    if (set.types.size() < 3) continue;
    for (int slot = 0; slot < kNoteSlots; ++slot) {
      if (set.name == "built-in" && kVerbatim.contains(slot)) continue;
      const std::string text(ShownText(set.table, slot));
      EXPECT_FALSE(std::regex_search(text, kSizeWords))
          << set.name << " slot " << slot << ": " << text;
    }
    for (int heading = 0; heading < kHeadingCount; ++heading)
      EXPECT_FALSE(std::regex_search(set.table.Heading(heading), kSizeWords));
  }
}

// A message that calls a trill impossible is wrong when the set (or, for a
// baroque set, the built-in chart) holds fingerings of both notes that differ
// only in holes the trill fingers would open.
TEST(ContentCheck, NoTrillIsCalledImpossibleThatTheFingeringsAllow) {
  const auto builtInNotes = SoundingNotes(BuiltInSet().table);
  for (ChartSet& set : AllSets()) {
    auto notes = SoundingNotes(set.table);
    if (set.baroque) {
      for (const auto& [key, where] : builtInNotes) notes[key].insert(where.begin(), where.end());
    }
    ForEachExpandedText(set, [&](int slot, int note, int type, int mode, const std::string& text) {
      if (type != set.types.front() || mode != kModeFull) return;
      if (FormOf(set.table.Code(slot)) != CodeForm::Message) return;
      if (text.find("no reliable") == std::string::npos &&
          text.find("no usable") == std::string::npos)
        return;
      for (const TrillPhrase& phrase : TrillPhrases(text)) {
        for (const NamedTrill& trill : ReadAsSecond(phrase.lower, phrase.upper)) {
          const int shownNote = slot / kPositionsPerNote;
          const int shownPitch = PitchOf(type, note);
          const int lowerNote =
              trill.lowerPitch == shownPitch ? shownNote : shownNote - trill.semitones;
          const int upperNote = lowerNote + trill.semitones;
          for (const auto& [low, lowAt] : notes) {
            if (!lowAt.contains(lowerNote)) continue;
            for (const auto& [high, highAt] : notes) {
              if (!highAt.contains(upperNote)) continue;
              int lifted = 0;
              bool onlyLifted = true;
              for (std::size_t pos = 0; pos < low.size(); pos += 2) {
                if (low[pos] == high[pos]) continue;
                // Trill fingers are the thumb and holes 1 to 7; the bell closes by the knee.
                if (low[pos] == 'c' && high[pos] == 'o' && pos < 20) {
                  ++lifted;
                } else {
                  onlyLifted = false;
                }
              }
              EXPECT_FALSE(onlyLifted && lifted >= 1 && lifted <= 2)
                  << set.name << " slot " << slot << ": \"" << text << "\", yet "
                  << FingeringTextNotation("d" + low + "00") << " and "
                  << FingeringTextNotation("d" + high + "00") << " differ only in lifted fingers";
            }
          }
        }
      }
    });
  }
}

// On the lowest octave a firmer breath makes a note crack upward: no tip
// there tells the player to blow more firmly.
TEST(ContentCheck, NoLowNoteIsGivenAFirmerBreath) {
  for (const ChartSet& set : AllSets()) {
    for (int slot = 0; slot < kSlotsPerOctave; ++slot) {
      const std::string text(ShownText(set.table, slot));
      EXPECT_EQ(text.find("more firmly"), std::string::npos)
          << set.name << " slot " << slot << ": " << text;
    }
  }
}

}  // namespace
}  // namespace holvinde
