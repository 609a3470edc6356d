/*
 * Reads a partwise MusicXML score, unpacking a zip archive first, into a Score: title, composer
 * and, for each part, its sounding top notes, bars with chords, trills, first key and instrument
 * sound. MusicXmlReader is driven by the XML reader's Start, Text and End calls. It keeps a stack
 * of open element names so each element is judged by its parent, and routes each end tag to note,
 * part or header handling by inNote_ and part_. Notes collect in the part's Sounded buffer, which
 * Flush moves into the part when a non-chord note, a measure end or a part end comes. Finish then
 * orders, names and classifies the parts once the document has been read.
 */
#include "core/score/ScoreReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>

#include "core/data/Utf8.h"
#include "core/io/RegularFileReader.h"
#include "core/score/SafeXml.h"
#include "core/score/ScoreArchive.h"

namespace holvinde {

namespace {

// Names and titles longer than this are cut: a score's texts are shown on
// one line.
constexpr std::size_t kMaxNameBytes = 400;

// Byte-wise; each byte is cast to unsigned char because std::tolower takes only unsigned char
// values or EOF.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// A text of the score as it is shown: its UTF-8 characters with every run of
// white space and control characters one blank, trimmed, cut at a character
// boundary. Expat hands over UTF-8 only; anything else is dropped.
std::string CleanText(std::string_view text) {
  // Example: "  Alto\n\t Recorder  " becomes "Alto Recorder". A blank is written only before a
  // following character, and `blank` is set only once text exists, so leading and trailing runs
  // vanish.
  std::string clean;
  bool blank = false;
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Char c = DecodeUtf8(text, at);
    // A byte that does not decode is skipped alone, and decoding resumes at the next byte.
    if (c.length == 0) {
      ++at;
      continue;
    }
    if (c.codePoint <= 0x20 || c.codePoint == 0x7F || (c.codePoint >= 0x80 && c.codePoint < 0xA0)) {
      blank = !clean.empty();
    } else {
      // The pending blank counts toward the bound. The loop stops before a character that would
      // pass it, so the cut never splits a character.
      if (clean.size() + c.length + (blank ? 1 : 0) > kMaxNameBytes) break;
      if (blank) clean += ' ';
      blank = false;
      clean.append(text.substr(at, c.length));
    }
    at += c.length;
  }
  return clean;
}

std::optional<int> ParseInt(std::string_view text) {
  const std::string clean = CleanText(text);
  if (clean.empty()) return std::nullopt;
  char* end = nullptr;
  // strtod lets "2.6" through, and lround makes it 3. The whole cleaned text must be consumed.
  // Infinities, NaN and values past 1000 are refused, so the cast to int cannot overflow.
  const double value = std::strtod(clean.c_str(), &end);
  if (end == clean.c_str() || *end != '\0' || !std::isfinite(value) || std::fabs(value) > 1000)
    return std::nullopt;
  return static_cast<int>(std::lround(value));
}

std::optional<int> StepOf(std::string_view text) {
  const std::string clean = CleanText(text);
  if (clean.size() != 1) return std::nullopt;
  static constexpr std::string_view kLetters = "CDEFGAB";
  // The letter's place in "CDEFGAB" is the step number, in either case.
  const std::size_t at = kLetters.find(static_cast<char>(std::toupper(clean[0])));
  if (at == std::string_view::npos) return std::nullopt;
  return static_cast<int>(at);
}

// The alteration an accidental mark names, or nothing.
std::optional<int> AccidentalAlter(std::string_view text) {
  const std::string name = CleanText(text);
  if (name == "sharp") return 1;
  if (name == "flat") return -1;
  if (name == "natural") return 0;
  if (name == "double-sharp" || name == "sharp-sharp") return 2;
  if (name == "flat-flat" || name == "double-flat") return -2;
  return std::nullopt;
}

// The size that words of a part's names or its instrument sound give.
std::optional<InstrumentSize> SizeFromWords(const std::string& words) {
  // Checked first, so a name holding any of these words gets no size, even "great bass".
  // "sopranino" is tested before "soprano", which it contains. "alt " relies on the trailing blank
  // that Finish appends to the words.
  if (words.find("contra") != std::string::npos || words.find("great") != std::string::npos ||
      words.find("garklein") != std::string::npos)
    return std::nullopt;
  if (words.find("sopranino") != std::string::npos) return kSopranino;
  if (words.find("soprano") != std::string::npos || words.find("descant") != std::string::npos ||
      words.find("sopran") != std::string::npos)
    return kSopranoSize;
  if (words.find("alto") != std::string::npos || words.find("treble") != std::string::npos ||
      words.find("alt ") != std::string::npos || words.find("altblock") != std::string::npos)
    return kAltoSize;
  if (words.find("tenor") != std::string::npos) return kTenor;
  if (words.find("bass") != std::string::npos || words.find("bassblock") != std::string::npos)
    return kBassSize;
  return std::nullopt;
}

bool NamesRecorder(const std::string& words) {
  // Matches lowercase substrings, so callers pass lowercased text.
  return words.find("recorder") != std::string::npos ||
         words.find("blockfl") != std::string::npos ||
         words.find("flauto dolce") != std::string::npos ||
         words.find("flute a bec") != std::string::npos ||
         words.find("fl\xC3\xBBte \xC3\xA0 bec") != std::string::npos;
}

// What the part list says of a part.
struct PartInfo {
  std::string name;
  // The first instrument-name of the part's score-instrument elements; later ones are ignored.
  std::string instrumentName;
  std::string sound;
};

// One note element as read.
struct NoteElement {
  bool chord = false;
  bool grace = false;
  bool cue = false;
  bool rest = false;
  bool pitched = false;
  int step = 0;
  int alter = 0;
  int octave = 4;
  // Set only when a valid step or octave was read; a note missing either does not sound.
  bool stepGiven = false;
  bool octaveGiven = false;
  // Set by a tie or tied of type "stop": the note continues an earlier one.
  bool tieStop = false;
  bool trill = false;
  // Set only when an accidental-mark ends after the trill mark in the same note.
  std::optional<int> trillAccidental;
};

// A chord being collected: its top note so far.
struct Sounded {
  // False once Flush has run; the next sounding note opens a new chord.
  bool open = false;
  ScorePitch top;
  // Belongs to the current top note and is replaced along with it.
  bool tieStop = false;
  // Taken from the first note of the chord only.
  bool grace = false;
  int count = 0;
  // The measure number of the chord's first note.
  std::string bar;
};

// Where a part stands while its measures are read.
struct PartState {
  int fifths = 0;
  // Lets only the first key read in the part become the part's fifths.
  bool fifthsSeen = false;
  Transposition transposition;
  std::string bar;
  std::map<int, int> barAlters;  // diatonic index -> alteration in force in the bar
  bool wordsTrill = false;       // a "tr" direction waits for the next note
  Sounded sounded;
};

class MusicXmlReader : public XmlHandler {
 public:
  // Keeps a reference: `score` must outlive the reader, and Finish writes its parts.
  explicit MusicXmlReader(Score& score) : score_(score) {}

  std::string Start(
      std::string_view name,
      const std::vector<std::pair<std::string_view, std::string_view>>& attributes) override {
    // Cleared at every start and end, so text_ holds only the text since the last tag.
    text_.clear();
    // Only the root element is checked.
    if (stack_.empty()) {
      if (name == "score-timewise")
        return "a timewise MusicXML score, which cannot be read: save it as partwise MusicXML "
               "(the form notation programs write)";
      if (name != "score-partwise")
        return "not a MusicXML score (its document is <" + CleanText(name) + ">)";
    }
    // A copy: the stack may move its strings as it grows.
    const std::string parent = stack_.empty() ? std::string() : stack_.back();
    stack_.emplace_back(name);
    if (name == "score-part" && parent == "part-list") {
      partListId_ = Attribute(attributes, "id");
      // Makes an entry exist even for a part without names, so Finish reads an empty PartInfo.
      partList_[partListId_];
      if (std::find(partOrder_.begin(), partOrder_.end(), partListId_) == partOrder_.end())
        partOrder_.push_back(partListId_);
    } else if (name == "part" && parent == "score-partwise") {
      // Points into the std::map parts_, whose elements stay in place as other parts are added.
      part_ = &PartNamed(Attribute(attributes, "id"));
      // A new part starts in C with no transposition, no trill pending and no open chord.
      state_ = PartState{};
    } else if (name == "measure" && part_ != nullptr) {
      state_.bar = CleanText(Attribute(attributes, "number"));
      // Accidentals hold only within their measure.
      state_.barAlters.clear();
    } else if (name == "note" && part_ != nullptr) {
      note_ = NoteElement{};
      inNote_ = true;
    } else if (inNote_) {
      StartInNote(name, parent, attributes);
    } else if (name == "creator" && parent == "identification") {
      creatorType_ = Lower(Attribute(attributes, "type"));
    } else if (name == "transpose" && part_ != nullptr) {
      // A new transpose element sets all three values again, so any it omits are 0.
      state_.transposition = Transposition{};
    }
    return {};
  }

  void Text(std::string_view text) override {
    // The limit is tested before each piece, so text_ can grow to just under 3200 bytes. Texts are
    // cut to 400 bytes later anyway.
    if (text_.size() < kMaxNameBytes * 4) text_.append(text.substr(0, kMaxNameBytes * 4));
  }

  std::string End(std::string_view name) override {
    // An end tag with no open element is ignored.
    if (stack_.empty()) return {};
    stack_.pop_back();
    const std::string_view parent = stack_.empty() ? std::string_view() : stack_.back();
    if (inNote_) {
      EndInNote(name, parent);
    } else if (part_ != nullptr) {
      EndInPart(name, parent);
    } else {
      EndInHeader(name, parent);
    }
    text_.clear();
    return {};
  }

  // After the whole document: the parts in the part list's order, named
  // and told apart as recorders.
  void Finish() {
    // partOrder_ holds the part-list ids, then the ids of any <part> the list did not name. A
    // listed id with no <part> gets an empty ScorePart.
    std::vector<ScorePart> ordered;
    for (const std::string& id : partOrder_) {
      auto it = parts_.find(id);
      // Moves the part out of parts_, so Finish is meant to run once.
      ScorePart part = it != parts_.end() ? std::move(it->second) : ScorePart{};
      part.id = id;
      const PartInfo& info = partList_[id];
      // Name fallback: part-name, then instrument-name, then the id, then "Part N" by position.
      part.name = !info.name.empty() ? info.name : info.instrumentName;
      if (part.name.empty()) part.name = id;
      if (part.name.empty()) part.name = "Part " + std::to_string(ordered.size() + 1);
      part.sound = info.sound;
      const std::string sound = Lower(info.sound);
      // The trailing blank lets words such as "alt " match at the end.
      const std::string words = Lower(info.name + " " + info.instrumentName) + " ";
      part.recorder = sound.starts_with("wind.flutes.recorder") || NamesRecorder(words);
      if (part.recorder) {
        part.size = SizeFromWords(words);
        if (!part.size && sound.starts_with("wind.flutes.recorder."))
          part.size = SizeFromWords(sound.substr(21) + " ");
      }
      ordered.push_back(std::move(part));
    }
    score_.parts = std::move(ordered);
    // The movement title is used only when no work title was read.
    if (score_.title.empty()) score_.title = movementTitle_;
  }

 private:
  // The first attribute with that key, or an empty view, so a missing id becomes an empty key.
  static std::string_view Attribute(
      const std::vector<std::pair<std::string_view, std::string_view>>& attributes,
      std::string_view key) {
    for (const auto& [name, value] : attributes)
      if (name == key) return value;
    return {};
  }

  ScorePart& PartNamed(std::string_view id) {
    const std::string key(id);
    if (std::find(partOrder_.begin(), partOrder_.end(), key) == partOrder_.end())
      partOrder_.push_back(key);
    return parts_[key];
  }

  void StartInNote(std::string_view name, std::string_view parent,
                   const std::vector<std::pair<std::string_view, std::string_view>>& attributes) {
    if (name == "chord" && parent == "note") note_.chord = true;
    if (name == "grace" && parent == "note") note_.grace = true;
    if (name == "cue" && parent == "note") note_.cue = true;
    if (name == "rest" && parent == "note") note_.rest = true;
    if (name == "pitch" && parent == "note") note_.pitched = true;
    // A stop on either the tie or the tied element marks the note as tied over.
    const bool stop = Attribute(attributes, "type") == "stop";
    if ((name == "tie" && parent == "note") || (name == "tied" && parent == "notations"))
      note_.tieStop = note_.tieStop || stop;
    if (parent == "ornaments") {
      if (name == "trill-mark") note_.trill = true;
      // A wavy line that starts also counts as a trill.
      if (name == "wavy-line" && Attribute(attributes, "type") == "start") note_.trill = true;
    }
  }

  void EndInNote(std::string_view name, std::string_view parent) {
    if (name == "step" && parent == "pitch") {
      if (const auto step = StepOf(text_)) {
        note_.step = *step;
        note_.stepGiven = true;
      }
    } else if (name == "alter" && parent == "pitch") {
      // Alterations are clamped to a double accidental; "0.5" rounds to 1.
      if (const auto alter = ParseInt(text_)) note_.alter = std::clamp(*alter, -2, 2);
    } else if (name == "octave" && parent == "pitch") {
      // An octave outside 0..9 is ignored, and the note then does not sound.
      if (const auto octave = ParseInt(text_); octave && *octave >= 0 && *octave <= 9) {
        note_.octave = *octave;
        note_.octaveGiven = true;
      }
    } else if (name == "accidental-mark" && parent == "ornaments") {
      if (note_.trill) note_.trillAccidental = AccidentalAlter(text_);
    } else if (name == "note") {
      inNote_ = false;
      TakeNote();
    }
  }

  void EndInPart(std::string_view name, std::string_view parent) {
    if (name == "fifths" && parent == "key") {
      // Keys beyond seven sharps or flats are ignored.
      if (const auto fifths = ParseInt(text_); fifths && *fifths >= -7 && *fifths <= 7) {
        state_.fifths = *fifths;
        if (!state_.fifthsSeen) part_->fifths = *fifths;
        state_.fifthsSeen = true;
      }
    } else if (parent == "transpose") {
      const auto value = ParseInt(text_);
      // Values beyond four octaves are ignored, and the field keeps its value.
      if (value && std::abs(*value) <= 48) {
        if (name == "diatonic") state_.transposition.diatonic = *value;
        if (name == "chromatic") state_.transposition.chromatic = *value;
        if (name == "octave-change") state_.transposition.octaveChange = *value;
      }
    } else if (name == "words" && parent == "direction-type") {
      const std::string words = Lower(CleanText(text_));
      // Only a bare "tr" or "tr." marks the next non-grace sounding note as trilled.
      if (words == "tr" || words == "tr.") state_.wordsTrill = true;
    } else if (name == "measure") {
      // A chord never spans a bar line: it is flushed at each measure end.
      Flush();
    } else if (name == "part") {
      Flush();
      // Elements after the part's end go to header handling again.
      part_ = nullptr;
    }
  }

  void EndInHeader(std::string_view name, std::string_view parent) {
    if (name == "work-title" && parent == "work") {
      score_.title = CleanText(text_);
    } else if (name == "movement-title" && parent == "score-partwise") {
      movementTitle_ = CleanText(text_);
    } else if (name == "creator" && parent == "identification") {
      // Only the first creator of type composer is kept.
      if (creatorType_ == "composer" && score_.composer.empty()) score_.composer = CleanText(text_);
    } else if (!partListId_.empty() && parent == "score-part") {
      PartInfo& info = partList_[partListId_];
      if (name == "part-name") info.name = CleanText(text_);
    } else if (!partListId_.empty() && parent == "score-instrument") {
      PartInfo& info = partList_[partListId_];
      if (name == "instrument-name" && info.instrumentName.empty())
        info.instrumentName = CleanText(text_);
      if (name == "instrument-sound" && info.sound.empty()) info.sound = CleanText(text_);
    } else if (name == "instrument-sound" && !partListId_.empty()) {
      PartInfo& info = partList_[partListId_];
      if (info.sound.empty()) info.sound = CleanText(text_);
    } else if (name == "score-part") {
      partListId_.clear();
    }
  }

  // A key with no flats spells with sharps.
  bool PreferSharps() const { return state_.fifths >= 0; }

  // A note element read whole: a rest or cue note is left out, a chord's
  // notes collected to their top note, a trill's upper note worked out
  // from the written notes, before the part's transposition.
  void TakeNote() {
    // A cue note leaves the open chord untouched and is not recorded.
    if (note_.cue) return;
    const bool sounds = note_.pitched && note_.stepGiven && note_.octaveGiven && !note_.rest;
    // Any note without the chord flag, rests and unpitched notes included, ends the chord before
    // it.
    if (!note_.chord) Flush();
    if (!sounds) return;
    const ScorePitch written{note_.step, note_.alter, note_.octave};
    const int diatonic = DiatonicIndex(written);
    // Records the written alteration at the written position, so a later trill in the bar takes it
    // for its upper note.
    state_.barAlters[diatonic] = note_.alter;
    const ScorePitch pitch = Sounding(written, state_.transposition, PreferSharps());

    const bool trill = note_.trill || (state_.wordsTrill && !note_.grace);
    if (trill) {
      // Example: key of one sharp, a trill on written E4. The upper note's index is 31 and its
      // step is F, so KeyAlter gives +1 and the upper note is F#4. An F already written in the
      // bar, then an accidental mark, each override that in turn.
      const int upperDiatonic = diatonic + 1;
      const int upperStep = upperDiatonic % 7;
      int alter = KeyAlter(state_.fifths, upperStep);
      if (const auto it = state_.barAlters.find(upperDiatonic); it != state_.barAlters.end())
        alter = it->second;
      if (note_.trillAccidental) alter = *note_.trillAccidental;
      ScorePitch upper{upperStep, alter, upperDiatonic / 7};
      part_->trills.push_back(
          {pitch, Sounding(upper, state_.transposition, PreferSharps()), state_.bar});
      // A "tr" direction is used up by the first note it applies to.
      state_.wordsTrill = false;
    }

    Sounded& sounded = state_.sounded;
    if (!sounded.open) {
      sounded = Sounded{true, pitch, note_.tieStop, note_.grace, 1, state_.bar};
      return;
    }
    ++sounded.count;
    // A higher note becomes the top; an equal one leaves the first in place.
    if (MidiOf(pitch) > MidiOf(sounded.top)) {
      sounded.top = pitch;
      sounded.tieStop = note_.tieStop;
    }
  }

  // The note or chord collected so far goes into the part.
  void Flush() {
    Sounded& sounded = state_.sounded;
    if (!sounded.open || part_ == nullptr) return;
    // A tied-over top note adds no new note, but its chord still marks the bar.
    if (!sounded.tieStop) part_->notes.push_back({sounded.top, sounded.bar, sounded.grace});
    // Each bar is listed once, in the order its first chord ends.
    if (sounded.count > 1 && std::find(part_->chordBars.begin(), part_->chordBars.end(),
                                       sounded.bar) == part_->chordBars.end())
      part_->chordBars.push_back(sounded.bar);
    sounded = Sounded{};
  }

  Score& score_;
  std::vector<std::string> stack_;
  std::string text_;
  std::string creatorType_;
  std::string movementTitle_;
  std::string partListId_;
  std::map<std::string, PartInfo> partList_;
  std::vector<std::string> partOrder_;
  std::map<std::string, ScorePart> parts_;
  ScorePart* part_ = nullptr;
  PartState state_;
  NoteElement note_;
  bool inNote_ = false;
};

// A failure carries an empty score.
ScoreReadResult Refused(std::string message, const std::string& path, std::error_code reason = {}) {
  return {Outcome::Failure(std::move(message), path, reason), {}};
}

}  // namespace

ScoreReadResult ReadScoreBytes(std::string_view bytes, const std::string& path) {
  std::string unpacked;
  // Told by content, not by the file name.
  if (LooksLikeZip(bytes)) {
    std::string error = UnpackScoreArchive(bytes, kScoreContainerMaxBytes, kScoreMaxBytes,
                                           kScoreMaxDepth, unpacked);
    if (!error.empty()) return Refused(std::move(error), path);
    // `bytes` now views `unpacked`, which lives until the function returns.
    bytes = unpacked;
  }
  ScoreReadResult result;
  MusicXmlReader reader(result.score);
  std::string error = ReadXml(bytes, reader, kScoreMaxDepth);
  if (!error.empty()) {
    // XML that is not well-formed is reported as not being a MusicXML score at all.
    if (error.starts_with("not well-formed XML")) error = "not a MusicXML score: " + error;
    return Refused(std::move(error), path);
  }
  // Runs only after a parse with no error.
  reader.Finish();
  if (result.score.parts.empty()) return Refused("the score has no part", path);
  return result;
}

ScoreReadResult ReadScoreFile(const std::string& path) {
  RegularFileReader file;
  if (!file.Open(path)) return Refused("cannot open the score", path, file.Error());
  // Refused before reading when the size is already too large. The check inside the loop also
  // catches a file that delivers more than its size said.
  if (file.Size() > static_cast<long long>(kScoreMaxBytes))
    return Refused("the score is larger than " + std::to_string(kScoreMaxBytes >> 20) +
                       " MB, which is refused",
                   path);
  std::string bytes;
  // Read in 64 KiB pieces into a stack buffer.
  char buffer[1 << 16];
  for (;;) {
    const long got = file.Read(buffer, sizeof buffer);
    if (got < 0) return Refused("cannot read the score", path, file.Error());
    if (got == 0) break;
    if (bytes.size() + static_cast<std::size_t>(got) > kScoreMaxBytes)
      return Refused("the score is larger than " + std::to_string(kScoreMaxBytes >> 20) +
                         " MB, which is refused",
                     path);
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return ReadScoreBytes(bytes, path);
}

}  // namespace holvinde
