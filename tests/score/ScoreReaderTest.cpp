// The MusicXML reader on small scores written for each case: spelling from
// keys and accidentals, transposition, ties, chords, grace, cue notes and
// rests, trills and their upper notes, parts and their instruments, and the
// scores it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScoreFixtures.h"
#include "core/score/ScoreReader.h"

namespace holvinde {
namespace {

using test::Key;
using test::Measure;
using test::Note;
using test::OnePart;
using test::PartwiseScore;
using test::Rest;

// The pitch names of the notes in order, so a whole part can be compared with one vector.
std::vector<std::string> Names(const std::vector<ScoreNote>& notes) {
  std::vector<std::string> names;
  for (const ScoreNote& note : notes) names.push_back(PitchName(note.pitch));
  return names;
}

// The bar of each note, kept as text as the score wrote it.
std::vector<std::string> Bars(const std::vector<ScoreNote>& notes) {
  std::vector<std::string> bars;
  for (const ScoreNote& note : notes) bars.push_back(note.bar);
  return bars;
}

// Renders a trill as lower-upper@bar, for example "A4-Bb4@1".
std::string TrillText(const ScoreTrill& trill) {
  return PitchName(trill.lower) + "-" + PitchName(trill.upper) + "@" + trill.bar;
}

// Reads the bytes under a .musicxml name. If no part comes back, it returns an empty part instead
// of indexing past the end, so the caller's expectations fail rather than crash.
ScorePart ReadOnePart(const std::string& xml) {
  const ScoreReadResult read = ReadScoreBytes(xml, "piece.musicxml");
  EXPECT_TRUE(read.outcome.ok) << read.outcome.message;
  if (read.score.parts.empty()) return {};
  return read.score.parts[0];
}

TEST(ScoreReader, SpellsNotesAsTheScoreDoes) {
  // Bar 1 has two sharps and bar 2 three flats. Each note keeps the spelling it was written with,
  // double flat and double sharp included.
  const ScorePart part = ReadOnePart(OnePart(
      Measure(1, Key(2) + Note("F#4") + Note("C#5") + Note("D5")) +
      Measure(2, Key(-3) + Note("Bb4") + Note("Eb5") + Note("Ab4") + Note("Bbb4") + Note("F##4"))));
  EXPECT_EQ(Names(part.notes),
            (std::vector<std::string>{"F#4", "C#5", "D5", "Bb4", "Eb5", "Ab4", "Bbb4", "F##4"}));
  EXPECT_EQ(Bars(part.notes), (std::vector<std::string>{"1", "1", "1", "2", "2", "2", "2", "2"}));
  // fifths is 2, not -3, so the part keeps the first key it met, not the last.
  EXPECT_EQ(part.fifths, 2);
}

TEST(ScoreReader, TitleComposerAndPartNames) {
  // The title's spaces and newline collapse to single spaces, giving "Sonata in F". Only the
  // creator with type "composer" is taken. &#228; becomes the UTF-8 bytes C3 A4 and &amp; becomes
  // &.
  const std::string header =
      "<work><work-title>  Sonata\n in  F </work-title></work>"
      "<movement-title>Allegro</movement-title>"
      "<identification><creator type=\"lyricist\">Someone</creator>"
      "<creator type=\"composer\">G. F. H&#228;ndel &amp; co</creator></identification>";
  const ScoreReadResult read =
      ReadScoreBytes(PartwiseScore({{"P1", "Flauto", "", Measure(1, Note("F4"))}}, header));
  ASSERT_TRUE(read.outcome.ok) << read.outcome.message;
  EXPECT_EQ(read.score.title, "Sonata in F");
  EXPECT_EQ(read.score.composer, "G. F. H\xC3\xA4ndel & co");
  ASSERT_EQ(read.score.parts.size(), 1u);
  EXPECT_EQ(read.score.parts[0].name, "Flauto");

  // Without a work title the movement's names the piece.
  const ScoreReadResult movement = ReadScoreBytes(OnePart(Measure(1, Note("F4"))));
  // With no work title and no movement title, the title is empty.
  EXPECT_EQ(movement.score.title, "");
  const ScoreReadResult withMovement = ReadScoreBytes(PartwiseScore(
      {{"P1", "Recorder", "", Measure(1, Note("F4"))}}, "<movement-title>Gigue</movement-title>"));
  EXPECT_EQ(withMovement.score.title, "Gigue");
}

struct TranspositionCase {
  std::string transpose;  // the <transpose> element's content
  std::string written;
  std::string sounding;
};

class ScoreTransposition : public ::testing::TestWithParam<TranspositionCase> {};

// Each case sets key 0 with a transpose element before one written note, then checks the note's
// sounding pitch.
TEST_P(ScoreTransposition, NotesSoundAsTheirPartIsTransposed) {
  const TranspositionCase& c = GetParam();
  const ScorePart part = ReadOnePart(
      OnePart(Measure(1, "<attributes><key><fifths>0</fifths></key><transpose>" + c.transpose +
                             "</transpose></attributes>" + Note(c.written))));
  ASSERT_EQ(part.notes.size(), 1u);
  EXPECT_EQ(PitchName(part.notes[0].pitch), c.sounding);
}

// Cases cover an octave change with and without zero steps, a B-flat part (diatonic -1, chromatic
// -2) that turns written D5 into C5 and F#4 into E4, and a chromatic step with no diatonic one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreTransposition,
    ::testing::Values(
        // A soprano recorder written an octave below its sound.
        TranspositionCase{
            "<diatonic>0</diatonic><chromatic>0</chromatic><octave-change>1</octave-change>", "C5",
            "C6"},
        TranspositionCase{"<octave-change>1</octave-change>", "F#4", "F#5"},
        // A part in B flat: written D sounds C.
        TranspositionCase{"<diatonic>-1</diatonic><chromatic>-2</chromatic>", "D5", "C5"},
        TranspositionCase{"<diatonic>-1</diatonic><chromatic>-2</chromatic>", "F#4", "E4"},
        // A chromatic step without its diatonic one is spelled from the key.
        TranspositionCase{"<chromatic>1</chromatic>", "C5", "C#5"},
        TranspositionCase{"<chromatic>0</chromatic>", "Bb4", "Bb4"}));

// A transpose holds until the next one replaces it. The octave change applies from bar 2, and bar
// 3's chromatic 0 brings back the written pitch: C5, C6, C5.
TEST(ScoreReader, TransposesEveryNoteAfterTheTransposeElement) {
  const ScorePart part = ReadOnePart(OnePart(
      Measure(1, Note("C5")) +
      Measure(2,
              "<attributes><transpose><octave-change>1</octave-change></transpose></attributes>" +
                  Note("C5")) +
      Measure(3, "<attributes><transpose><chromatic>0</chromatic></transpose></attributes>" +
                     Note("C5"))));
  EXPECT_EQ(Names(part.notes), (std::vector<std::string>{"C5", "C6", "C5"}));
}

TEST(ScoreReader, TiedNotesCountOnce) {
  const ScorePart part = ReadOnePart(
      OnePart(Measure(1, Note("G4", "<tie type=\"start\"/>")) +
              Measure(2, Note("G4", "<tie type=\"stop\"/><tie type=\"start\"/>")) +
              Measure(3, Note("G4", "<notations><tied type=\"stop\"/></notations>") + Note("G4") +
                             Note("A4", "<notations><tied type=\"start\"/></notations>"))));
  // The tie chain from bar 1 to bar 3 counts as one G4, shown at bar 1, and the untied G4 in bar 3
  // counts again. Ties in both <tie> and <notations><tied> form are followed.
  EXPECT_EQ(Names(part.notes), (std::vector<std::string>{"G4", "G4", "A4"}));
  EXPECT_EQ(Bars(part.notes), (std::vector<std::string>{"1", "3", "3"}));
}

TEST(ScoreReader, ChordsGiveTheirTopNote) {
  const ScorePart part = ReadOnePart(
      OnePart(Measure(1, Note("F4") + Note("A4", {}, "<chord/>") + Note("C5", {}, "<chord/>") +
                             Note("G4")) +
              Measure(2, Note("E5") + Note("C5", {}, "<chord/>")) + Measure(3, Note("D5"))));
  // The chord F4-A4-C5 gives C5. In bar 2, E5 stays because the chord note C5 is lower: the
  // highest pitch is kept, not the last one written. Bars 1 and 2 are recorded as holding chords.
  EXPECT_EQ(Names(part.notes), (std::vector<std::string>{"C5", "G4", "E5", "D5"}));
  EXPECT_EQ(part.chordBars, (std::vector<std::string>{"1", "2"}));
}

TEST(ScoreReader, GraceNotesPlayCueNotesAndRestsDoNot) {
  const ScorePart part = ReadOnePart(OnePart(Measure(
      1, Rest() + Note("E5", {}, "<grace/>") + Note("D5") + Note("A5", {}, "<cue/>") + Rest() +
             "<note><unpitched><display-step>E</display-step><display-octave>4</display-octave>"
             "</unpitched><duration>1</duration></note>" +
             Note("C5"))));
  // Rests, the cue note and the unpitched note are dropped. The grace note is kept, with its flag
  // set.
  EXPECT_EQ(Names(part.notes), (std::vector<std::string>{"E5", "D5", "C5"}));
  ASSERT_EQ(part.notes.size(), 3u);
  EXPECT_TRUE(part.notes[0].grace);
  EXPECT_FALSE(part.notes[1].grace);
}

// One trill case: a label for the test name, the measures of a single part, and the trills
// expected as lower-upper@bar.
struct TrillCase {
  const char* name;
  std::string measures;
  std::vector<std::string> trills;
};

class ScoreTrills : public ::testing::TestWithParam<TrillCase> {};

TEST_P(ScoreTrills, UpperNoteFromKeyBarAndAccidentalMark) {
  const TrillCase& c = GetParam();
  const ScorePart part = ReadOnePart(OnePart(c.measures));
  std::vector<std::string> trills;
  for (const ScoreTrill& trill : part.trills) trills.push_back(TrillText(trill));
  EXPECT_EQ(trills, c.trills);
}

// A trill mark with no accidental, so the upper note must come from the key and the bar.
const std::string kTrillMark = "<notations><ornaments><trill-mark/></ornaments></notations>";

// A trill mark whose accidental mark sets the upper note's alteration, overriding the key.
std::string MarkedTrill(const char* accidental) {
  return "<notations><ornaments><trill-mark/><accidental-mark>" + std::string(accidental) +
         "</accidental-mark></ornaments></notations>";
}

// The upper note is the next step in the key unless an accidental mark or an earlier accidental in
// the bar changes it. A wavy line yields one trill, on the note where it starts. The "tr" words
// skip the rest, and in a key of two flats D5 trills to Eb5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreTrills,
    ::testing::Values(
        TrillCase{"plain", Measure(1, Key(0) + Note("A4", kTrillMark)), {"A4-B4@1"}},
        // G major: the F above E is sharp.
        TrillCase{"sharp key", Measure(4, Key(1) + Note("E5", kTrillMark)), {"E5-F#5@4"}},
        // F major: the B above A is flat.
        TrillCase{"flat key", Measure(1, Key(-1) + Note("A4", kTrillMark)), {"A4-Bb4@1"}},
        TrillCase{
            "natural mark", Measure(1, Key(1) + Note("E5", MarkedTrill("natural"))), {"E5-F5@1"}},
        TrillCase{
            "sharp mark", Measure(1, Key(0) + Note("G4", MarkedTrill("sharp"))), {"G4-A#4@1"}},
        TrillCase{"flat mark", Measure(1, Key(0) + Note("A4", MarkedTrill("flat"))), {"A4-Bb4@1"}},
        // An accidental earlier in the bar holds for the upper note; the next
        // bar is back to the key.
        TrillCase{"bar accidental",
                  Measure(1, Key(0) + Note("C#5") + Note("B4", kTrillMark)) +
                      Measure(2, Note("B4", kTrillMark)),
                  {"B4-C#5@1", "B4-C5@2"}},
        TrillCase{"wavy line",
                  Measure(1, Note("D5",
                                  "<notations><ornaments><wavy-line type=\"start\"/>"
                                  "</ornaments></notations>") +
                                 Note("D5",
                                      "<notations><ornaments><wavy-line type=\"stop\"/>"
                                      "</ornaments></notations>")),
                  {"D5-E5@1"}},
        // A "tr" written over a note trills the next note played.
        TrillCase{"tr words",
                  Measure(2, Key(-2) +
                                 "<direction><direction-type><words>tr</words></direction-type>"
                                 "</direction>" +
                                 Rest() + Note("D5") + Note("C5")),
                  {"D5-Eb5@2"}},
        TrillCase{"no trill", Measure(1, Note("A4") + Note("B4")), {}}),
    [](const ::testing::TestParamInfo<TrillCase>& info) {
      std::string name = info.param.name;
      for (char& c : name)
        if (c == ' ') c = '_';
      // Spaces become underscores in the test names, since a name may hold only letters, digits
      // and underscores.
      return name;
    });

TEST(ScoreReader, TrillsOfATransposedPartSound) {
  const ScorePart part = ReadOnePart(
      OnePart(Measure(1,
                      "<attributes><key><fifths>-1</fifths></key><transpose><octave-change>1"
                      "</octave-change></transpose></attributes>" +
                          Note("A4", kTrillMark))));
  ASSERT_EQ(part.trills.size(), 1u);
  // In F major the written A4 trills to Bb4, and the octave change lifts both notes, so the key
  // gives the step and the transposition gives the sound.
  EXPECT_EQ(TrillText(part.trills[0]), "A5-Bb5@1");
}

// A part's name and instrument-sound, and the recorder flag and size the reader should infer; an
// empty optional means no size is known.
struct PartCase {
  std::string name;
  std::string sound;
  bool recorder;
  std::optional<InstrumentSize> size;
};

class ScorePartInstrument : public ::testing::TestWithParam<PartCase> {};

TEST_P(ScorePartInstrument, RecorderAndSizeFromSoundOrName) {
  const PartCase& c = GetParam();
  const ScorePart part = ReadOnePart(OnePart(Measure(1, Note("F4")), c.name, c.sound));
  EXPECT_EQ(part.recorder, c.recorder);
  EXPECT_EQ(part.size, c.size);
}

// A recorder sound id outweighs the part name: "Voice" with an alto recorder sound is an alto.
// Without a sound id, English and German names are read. "Great Bass Recorder" and plain
// "Recorder" are recorders with no size, and flutes or saxophones are not recorders.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScorePartInstrument,
    ::testing::Values(PartCase{"Voice", "wind.flutes.recorder.alto", true, kAltoSize},
                      PartCase{"Flute 1", "wind.flutes.recorder.soprano", true, kSopranoSize},
                      PartCase{"Flute 2", "wind.flutes.recorder.bass", true, kBassSize},
                      PartCase{"Flute 3", "wind.flutes.recorder", true, std::nullopt},
                      PartCase{"Treble Recorder", "", true, kAltoSize},
                      PartCase{"Descant recorder", "", true, kSopranoSize},
                      PartCase{"Sopranino Recorder", "", true, kSopranino},
                      PartCase{"Tenor Recorder", "", true, kTenor},
                      PartCase{"Great Bass Recorder", "", true, std::nullopt},
                      PartCase{"Altblockfl\xC3\xB6te", "", true, kAltoSize},
                      PartCase{"Recorder", "", true, std::nullopt},
                      PartCase{"Flute", "wind.flutes.flute", false, std::nullopt},
                      PartCase{"Alto Saxophone", "", false, std::nullopt}));

TEST(ScoreReader, SeveralPartsInThePartListsOrder) {
  const ScoreReadResult read = ReadScoreBytes(PartwiseScore(
      {{"P1", "Piano", "keyboard.piano", Measure(1, Note("C4") + Note("E4", {}, "<chord/>"))},
       {"P2", "Alto Recorder", "", Measure(1, Note("A4") + Note("B4"))},
       {"P3", "Cello", "", Measure(1, Note("C3"))}}));
  ASSERT_TRUE(read.outcome.ok) << read.outcome.message;
  ASSERT_EQ(read.score.parts.size(), 3u);
  EXPECT_EQ(read.score.parts[0].name, "Piano");
  // The piano's chord gives only its top note, E4.
  EXPECT_EQ(Names(read.score.parts[0].notes), (std::vector<std::string>{"E4"}));
  EXPECT_EQ(read.score.parts[1].id, "P2");
  // The second part is marked as a recorder from its name alone, since it has no sound id.
  EXPECT_TRUE(read.score.parts[1].recorder);
  EXPECT_EQ(Names(read.score.parts[1].notes), (std::vector<std::string>{"A4", "B4"}));
  EXPECT_EQ(Names(read.score.parts[2].notes), (std::vector<std::string>{"C3"}));
}

struct RefusalCase {
  const char* name;
  std::string bytes;
  std::string message;  // the start of the message
};

class ScoreRefusals : public ::testing::TestWithParam<RefusalCase> {};

// A refusal must give a one-line message starting as expected, carry the given path and return no
// parts.
TEST_P(ScoreRefusals, RefusedWithOneLine) {
  const RefusalCase& c = GetParam();
  const ScoreReadResult read = ReadScoreBytes(c.bytes, "bad.musicxml");
  ASSERT_FALSE(read.outcome.ok);
  EXPECT_TRUE(read.outcome.message.starts_with(c.message)) << read.outcome.message;
  EXPECT_EQ(read.outcome.message.find('\n'), std::string::npos);
  EXPECT_EQ(read.outcome.path, "bad.musicxml");
  EXPECT_TRUE(read.score.parts.empty());
}

// Nests depth elements inside the root, so the document is depth + 1 levels deep.
std::string Nested(int depth) {
  std::string xml = "<score-partwise>";
  for (int i = 0; i < depth; ++i) xml += "<a>";
  for (int i = 0; i < depth; ++i) xml += "</a>";
  return xml + "</score-partwise>";
}

// Any DOCTYPE that declares an entity is refused, whether the entity is internal, external or a
// parameter entity. An entity used without a declaration is refused as malformed XML instead.
// Nested(100) is 101 levels, over the bound of 64.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreRefusals,
    ::testing::Values(
        RefusalCase{"empty", "", "not a MusicXML score: not well-formed XML (line 1"},
        RefusalCase{"text", "F4 G4 A4\n", "not a MusicXML score: not well-formed XML (line 1"},
        RefusalCase{"cut", "<score-partwise><part-list>", "not a MusicXML score: not well-formed"},
        RefusalCase{"html", "<html><body>Sonata</body></html>",
                    "not a MusicXML score (its document is <html>)"},
        // Expat reports an empty element's end even after its start
        // stopped the reading.
        RefusalCase{"empty root", "<html/>", "not a MusicXML score (its document is <html>)"},
        RefusalCase{"timewise",
                    "<score-timewise version=\"4.0\"><part-list/><measure number=\"1\"/>"
                    "</score-timewise>",
                    "a timewise MusicXML score, which cannot be read"},
        RefusalCase{"no parts", "<score-partwise><part-list/></score-partwise>",
                    "the score has no part"},
        RefusalCase{"laughs",
                    "<?xml version=\"1.0\"?><!DOCTYPE score-partwise [<!ENTITY a \"aaaaaaaaaa\">"
                    "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                    "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
                    "<score-partwise><work><work-title>&c;</work-title></work></score-partwise>",
                    "the XML declares entities"},
        RefusalCase{"external entity",
                    "<?xml version=\"1.0\"?><!DOCTYPE score-partwise [<!ENTITY x SYSTEM "
                    "\"file:///etc/passwd\">]><score-partwise>&x;</score-partwise>",
                    "the XML declares entities"},
        RefusalCase{"parameter entity",
                    "<?xml version=\"1.0\"?><!DOCTYPE score-partwise [<!ENTITY % p SYSTEM "
                    "\"http://localhost/x.dtd\"> %p;]><score-partwise/>",
                    "the XML declares entities"},
        RefusalCase{"undeclared entity", "<score-partwise>&nbsp;</score-partwise>",
                    "not a MusicXML score: not well-formed XML (line 1: undefined entity)"},
        RefusalCase{"deep", Nested(100), "the XML is nested more than 64 levels deep"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) {
      std::string name = info.param.name;
      for (char& c : name)
        if (c == ' ') c = '_';
      // Spaces in the labels become underscores so each refusal gets a valid test name.
      return name;
    });

TEST(ScoreReader, APartWithoutNameOrIdIsNamedByItsNumber) {
  const ScoreReadResult read = ReadScoreBytes(
      "<score-partwise><part-list><score-part id=\"P1\"/></part-list><part id=\"P1\"/>"
      "<part id=\"\"><measure number=\"1\">" +
      Note("F4") + "</measure></part></score-partwise>");
  ASSERT_TRUE(read.outcome.ok) << read.outcome.message;
  ASSERT_EQ(read.score.parts.size(), 2u);
  // A listed part with no part-name takes its id as its name.
  EXPECT_EQ(read.score.parts[0].name, "P1");
  // The second part has an empty id and no list entry, so it is named by its position, counting
  // from 1.
  EXPECT_EQ(read.score.parts[1].name, "Part 2");
}

TEST(ScoreReader, AcceptsTheDepthOfAScoreAndItsDoctype) {
  // MusicXML's DOCTYPE names a DTD on the network; it is never fetched.
  const ScoreReadResult read = ReadScoreBytes(OnePart(Measure(1, Note("F4"))));
  ASSERT_TRUE(read.outcome.ok) << read.outcome.message;
  // Nested(kScoreMaxDepth - 1) is exactly kScoreMaxDepth levels, root included. It passes the
  // depth check and is refused only later, for having no part.
  const ScoreReadResult deepest = ReadScoreBytes(Nested(kScoreMaxDepth - 1));
  EXPECT_EQ(deepest.outcome.message, "the score has no part");
}

}  // namespace
}  // namespace holvinde
