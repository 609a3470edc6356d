/*
 * Builds the text of the built-in chart (slots 0..3599) as a fingering file, and saves it.
 * BuildReferencedBy first scans every dumped slot for trill references and records the referring
 * positions for each target slot. WriteHeader then writes the fixed caption, heading and ReadMe
 * records, and WriteNote writes each of the 36 notes in slot order. Every line passes through
 * DumpWriter, which adds the CR LF line end.
 */
#include "core/files/BuiltInDump.h"

#include <array>

#include "core/data/BuiltInFingerings.h"
#include "core/data/FingeringCode.h"
#include "core/data/NoteNames.h"
#include "core/data/SlotIndex.h"
#include "core/files/FileFormat.h"
#include "core/io/AtomicFileWriter.h"

namespace holvinde {

namespace {

// Three octaves of 1200 slots; the ReadMe slots from kReadMeBase are not dumped.
constexpr int kDumpedSlots = 3 * kSlotsPerOctave;  // notes 0..35
// The selector written after H for headings 0..13.
constexpr std::array<char, kHeadingCount> kHeadingSelectors = {'0', '1', '2', '3', '4', '5', '6',
                                                               '7', '8', '9', 'a', 'b', 'c', 'd'};

// Which trill references point at a slot: the position of a kind "1"
// reference in the note two semitones up, and of a kind "2" reference in the
// note one semitone up; -1 for none.
struct ReferencedBy {
  int wholeTone = -1;
  int semitone = -1;
};

// Reading past the end gives NUL, so short codes need no separate size check.
char At(std::string_view code, std::size_t index) {
  return index < code.size() ? code[index] : '\0';
}

std::array<ReferencedBy, kDumpedSlots> BuildReferencedBy(const FingeringTable& table) {
  std::array<ReferencedBy, kDumpedSlots> refs{};
  for (int slot = 0; slot < kDumpedSlots; ++slot) {
    const std::string_view code = table.Code(slot);
    if (At(code, 1) != 'r') continue;
    const bool wholeTone = At(code, 2) == '1';
    const int position = slot % kPositionsPerNote;
    const int base = slot - position;
    // Example: slot 1405 holding "xr103" has position 5, base 1400 and offset 3, so its target is
    // 1400 - 200 + 3 = 1203, and refs[1203].wholeTone becomes 5.
    const int offset = code.size() > 3 ? ReadDecimal(std::string_view(code).substr(3, 2)) : 0;
    const int target = base - (wholeTone ? 200 : 100) + offset;
    // Targets below slot 0 or past the dumped range, such as those from references in the lowest
    // notes, are skipped.
    if (target < 0 || target >= kDumpedSlots) continue;
    (wholeTone ? refs[target].wholeTone : refs[target].semitone) = position;
  }
  return refs;
}

// "dc-c-c-c-c-c-c-c-c-c-o-00" as "d,c-,c-c-c-,c-c-,c-c-c-c-,o-,00". A code of
// another length is written as it is.
std::string GroupedForm(std::string_view code) {
  if (code.size() != kFullCodeLength) return std::string(code);
  constexpr std::array<std::size_t, 6> kCommaBefore = {1, 3, 9, 13, 21, 23};
  std::string grouped;
  std::size_t from = 0;
  for (std::size_t at : kCommaBefore) {
    // Each piece runs from the previous cut to the next, so cuts at 1 and 3 give "d," then "c-,".
    grouped += code.substr(from, at - from);
    grouped += ',';
    from = at;
  }
  grouped += code.substr(from);
  return grouped;
}

class DumpWriter {
 public:
  void Line(std::string_view text) {
    out_ += text;
    out_ += kLineEnd;
  }
  // Moves the text out; call it once, after the last line.
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

std::string TwoDigits(int position) {
  // Pads to two digits: position 5 is written "05".
  return (position < 10 ? "0" : "") + std::to_string(position);
}

void WriteHeader(const FingeringTable& table, DumpWriter& out) {
  out.Line("CThis is the caption record for the built-in fingerings");
  out.Line("*Change the above record to your own caption (80 chars max)");
  for (int heading = 0; heading < kHeadingCount; ++heading)
    out.Line(std::string("H") + kHeadingSelectors[heading] + table.Heading(heading));
  out.Line("*Change the above records to change the \"Standard\" and \"Alternate\" headings");
  out.Line("*Ra");
  out.Line("*To start with different recorder, delete asterisk from above record");
  out.Line("*and change the character following the 'R'");
  out.Line("*(Ra = alto; Rs = soprano; Rb = bass)");
  out.Line("***** External ReadMe records *****");
  out.Line("*Change column 4 of next record to a 1 to have ReadMe displayed on Load");
  out.Line("Nrm0");
  out.Line("F00dmThis external file contains a dump of the builtin fingerings");
  out.Line("F05dmYou can change it to implement your own fingerings");
}

void WriteNote(const FingeringTable& table, const std::array<ReferencedBy, kDumpedSlots>& refs,
               int octave, int note, DumpWriter& out) {
  const int base = NoteBase(octave, note);
  // Octaves are written counting from 1, so octave 0 appears as '1'.
  const std::string octaveDigit = std::to_string(octave + 1);
  out.Line(std::string(35, '*'));
  out.Line("*Note: " + kNormalNames[note] + ", Octave " + octaveDigit + " (" +
           std::to_string(base) + ")");
  out.Line("N" + std::string(kNoteCodes[note]) + octaveDigit);
  for (int position = 0; position < kPositionsPerNote; ++position) {
    const int slot = base + position;
    const std::string_view code = table.Code(slot);
    if (code.empty()) continue;
    const char kind = At(code, 1);
    // Codes of kind m, r or w are written as stored; every other code gets the comma grouping.
    const bool asWritten = kind == 'm' || kind == 'r' || kind == 'w';
    out.Line("F" + TwoDigits(position) + (asWritten ? std::string(code) : GroupedForm(code)));
    // The referring note lies two semitones up, at base + 200, so the comment names that base and
    // the referring position.
    if (refs[slot].wholeTone >= 0)
      out.Line("* Referenced by: " + std::to_string(base + 200) + "," +
               std::to_string(refs[slot].wholeTone));
    if (refs[slot].semitone >= 0)
      out.Line("* Referenced by: " + std::to_string(base + 100) + "," +
               std::to_string(refs[slot].semitone));
    if (!table.Text(slot).empty()) out.Line("I" + std::string(table.Text(slot)));
  }
}

}  // namespace

std::string BuiltInDumpText(const FingeringTable& table) {
  // References are gathered before any writing because a target always lies below the slot that
  // refers to it, so its note is written first.
  const auto refs = BuildReferencedBy(table);
  DumpWriter out;
  WriteHeader(table, out);
  for (int octave = 0; octave < 3; ++octave)
    for (int note = 0; note < kNotesPerOctave; ++note) WriteNote(table, refs, octave, note, out);
  return out.Take();
}

Outcome SaveBuiltIn(const std::string& path, FingeringTable& live, FingeringTable& saved,
                    bool builtInView) {
  AtomicFileWriter out(path);
  if (!out.Open()) return Outcome::Failure("Cannot open output file", path, out.Error());
  // The dump always holds the built-in chart: put it in place for the
  // writing when a file's set is on view, and put the file's set back after.
  if (!builtInView) {
    saved = live;
    live.Clear();
    FillBuiltIn(live);
  }
  // Commit is skipped when Write fails; either failure gives the same message.
  const bool ok = out.Write(BuiltInDumpText(live)) && out.Commit();
  // The live set is restored before the result is checked, so it is back in place even after a
  // failed write.
  if (!builtInView) live = saved;
  if (!ok) return Outcome::Failure("Cannot write output file", path, out.Error());
  return Outcome::Success();
}

}  // namespace holvinde
