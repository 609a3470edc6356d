#include "core/reports/ReportWriter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/data/FingeringNotation.h"
#include "core/data/RecorderTypeName.h"
#include "core/data/SlotIndex.h"
#include "core/reports/PictureRow.h"
#include "core/reports/RtfText.h"
#include "core/reports/SharpPictures.h"

namespace holvinde {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kRtfLineEnd = "\\par\r\n";
constexpr std::size_t kRuleLength = 59;

constexpr std::array<std::string_view, 6> kRtfPrologue = {
    "{\\rtf1\\ansi\\deff0{\\fonttbl",
    "{\\f0 Arial;}",
    "{\\f1 Times New Roman;}}",
    "\\deflang1033\\widowctrl",
    "{\\header\\pard\\qr\\plain\\f0\\chpgn\\par}",
    "\\pard",
};
// The paper line follows "\deflang1033\widowctrl".
constexpr std::size_t kRtfPaperAfterLine = 3;

// \paperw, \paperh and the four margins, in twips (1/20 point).
std::string RtfPaperLine(PaperKind kind) {
  const PaperSize paper = PaperSizeOf(kind);
  auto twips = [](double points) { return std::to_string(static_cast<int>(points * 20 + 0.5)); };
  const std::string margin = twips(paper.marginPoints);
  return "\\paperw" + twips(paper.widthPoints) + "\\paperh" + twips(paper.heightPoints) +
         "\\margl" + margin + "\\margr" + margin + "\\margt" + margin + "\\margb" + margin;
}

constexpr std::array<std::string_view, 7> kLegend = {
    "Examples:",
    "0 123 4567 X = thumb and all fingers closed, foot closed with knee",
    "- -2- ----   = 2nd finger of left hand closed, all others open",
    "0 1-3 45/-   = finger 6 half-holed",
    "0 1/3 4567   = finger 2 partially closed",
    "- -23* ----  = trill with 3rd finger left hand",
    "0 123 45/*-  = trill with half-holed 3rd finger of right hand",
};

// The key to the symbols at the end of sharp-picture reports: an example
// picture, then what its parts mean.
constexpr std::string_view kKeyExample = "dp-c-c1o-c-o-c-o-o-o-c-00";
constexpr std::array<std::string_view, 8> kKeyLines = {
    "Example: the thumb half closed, hole 1 closed, hole 2 closed as a trill finger, hole 3 open, "
    "hole 4 closed, hole 5 open, hole 6 half covered, hole 7 open and the bell end closed.",
    "The recorder lies on its side with the head at the left. From the left: the thumb hole (on "
    "the back, drawn on the head), holes 1 to 3 of the left hand, holes 4 to 7 of the right hand "
    "(6 and 7 are double holes) and the bell end.",
    "Black hole: closed. White hole: open.",
    "Half black: partly closed - the thumb half closed (pinched), a hole partly covered, or only "
    "the larger hole of a double hole closed.",
    "A hole in red or maroon (hatched in Black&White): a trill finger, which moves to and fro for "
    "the trill.",
    "",  // the trill remark: by the options
    "(shade windway): the fingering needs the windway shaded to sound in tune; its text usually "
    "says how.",
    "(continued) after a note's name: the note goes on from the page before.",
};
constexpr std::size_t kKeyTrillLine = 5;

// Estimates for laying out sharp-picture reports, in points, all on the
// generous side: the body text is 12-point Arial.
constexpr double kLineHeight = 14.5;
constexpr double kCharacterWidth = 6.2;
constexpr double kPictureSpacing = 4.0;
constexpr double kHeaderAllowance = 20.0;
constexpr double kCapacityShare = 0.98;

// The characters an RTF paragraph shows: control words, groups' braces and
// line ends left out, an escaped character counted once.
std::size_t VisibleCharacters(std::string_view rtf) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (c == '{' || c == '}' || c == '\r' || c == '\n') continue;
    if (c != '\\') {
      ++count;
      continue;
    }
    if (i + 1 >= rtf.size()) break;
    const char next = rtf[i + 1];
    if (next == '\'') {
      ++count;
      i += 3;
    } else if (std::isalpha(static_cast<unsigned char>(next))) {
      ++i;
      while (i + 1 < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i + 1]))) ++i;
      while (i + 1 < rtf.size() &&
             (rtf[i + 1] == '-' || std::isdigit(static_cast<unsigned char>(rtf[i + 1]))))
        ++i;
      if (i + 1 < rtf.size() && rtf[i + 1] == ' ') ++i;
    } else {
      ++count;
      ++i;
    }
  }
  return count;
}

// Octave 0..2 of a note base; the ReadMe (4000) counts as octave 3.
int OctaveOf(int base) {
  if (base < kSlotsPerOctave) return 0;
  if (base < 2 * kSlotsPerOctave) return 1;
  return 2;
}

std::string OctaveName(int octave) {
  return "Octave " + std::to_string(octave + 1);
}

}  // namespace

ReportWriter::ReportWriter(const FingeringTable& table, const ReportBrowserState& state,
                           const NoteNaming& naming, const ReportOptions& options,
                           const PictureLibrary* pictures)
    : table_(table),
      state_(state),
      naming_(naming),
      options_(options),
      pictures_(pictures),
      lineEnd_(Rtf() ? kRtfLineEnd : kCrLf) {}

void ReportWriter::WriteReport() {
  wideTextOpen_ = false;
  lineCarry_ = 0;
  keeping_ = false;
  pageFilled_ = 0;
  accountedTo_ = out_.size();
  if (Rtf()) WritePrologue();
  switch (options_.scope) {
    case kCurrentOctave:
      WriteLine("Report for Current Octave ");
      WriteInstrumentLine();
      WriteOctaveSection(state_.octave);
      break;
    case kAllNotes:
      WriteLine(state_.builtInView ? "BuiltIn Fingerings" : AsText(state_.fileCaption));
      WriteInstrumentLine();
      WriteLine("Report for All Notes");
      WriteAllNotes();
      break;
    default:
      WriteLine("Report for Current Note");
      WriteInstrumentLine();
      WriteNoteSection(NoteBase(state_.octave, state_.note), state_.note);
      break;
  }
  if (Handout()) WriteKey();
  if (Rtf()) out_ += "}";
}

void ReportWriter::WritePrologue() {
  for (std::size_t i = 0; i < kRtfPrologue.size(); ++i) {
    out_ += kRtfPrologue[i];
    out_ += kCrLf;
    // Paper and margins belong to the document's properties, after the
    // fonts and before the first paragraph.
    if (i == kRtfPaperAfterLine) {
      out_ += RtfPaperLine(paper_);
      out_ += kCrLf;
    }
  }
}

// Printed reports of two instruments would otherwise look the same: word-
// processor reports name the recorder under their first heading.
void ReportWriter::WriteInstrumentLine() {
  if (Rtf()) WriteLine(RecorderTypeName(naming_.recorderType));
}

void ReportWriter::StartKeep() {
  if (!Rtf() || keeping_) return;
  out_ += "\\pard\\keepn";
  out_ += kCrLf;
  keeping_ = true;
}

void ReportWriter::EndKeep() {
  if (!Rtf() || !keeping_) return;
  out_ += "\\pard";
  out_ += kCrLf;
  keeping_ = false;
}

void ReportWriter::WriteAllNotes() {
  for (int octave = 0; octave < 3; ++octave) {
    WriteSeparator(octave == 0);
    WriteOctaveSection(octave);
  }
  if (state_.readMeAvailable && options_.includeText == 1 && !state_.builtInView) {
    WriteSeparator(false);
    WriteNoteSection(kReadMeBase, kNotesPerOctave);
  }
  if (!Rtf() && options_.includeText == 1) WriteLegend();
}

void ReportWriter::WriteOctaveSection(int octave) {
  // A wide text left open by the previous octave must not run into the heading.
  CloseWideText();
  if (Handout()) {
    // The heading starts a page unless a note fits below it.
    AccountWritten();
    if (pageFilled_ > 0 && pageFilled_ + 8 * kLineHeight > PageCapacity()) BreakPage();
  }
  if (Rtf()) {
    // The heading stays on the page of the first note below it.
    StartKeep();
    out_ += "\\b";
    out_ += kCrLf;
    WriteLine(OctaveName(octave));
    out_ += "\\b0";
    out_ += kCrLf;
  } else {
    WriteLine(OctaveName(octave));
  }
  for (int note = 0; note < kNotesPerOctave; ++note) WriteNoteSection(NoteBase(octave, note), note);
}

void ReportWriter::WriteNoteSection(int base, int note) {
  std::string title;
  if (note >= kNotesPerOctave) {
    title = "External Readme";
  } else {
    const int octave = OctaveOf(base);
    const std::string& name =
        naming_.customNames
            ? naming_
                  .customNoteNames[static_cast<std::size_t>(octave)][static_cast<std::size_t>(note)]
            : naming_.currentNoteNames[static_cast<std::size_t>(note)];
    title = "Note: " + AsText(name) + ", octave " + std::to_string(octave + 1);
  }

  CloseWideText();
  if (Handout()) {
    // The note is written aside, then placed on the pages.
    AccountWritten();
    std::string written;
    written.swap(out_);
    WriteTitle(title);
    const std::size_t titleEnd = out_.size();
    lineCarry_ = 0;
    std::vector<std::size_t> entryStarts;
    for (int slot = base; slot < base + kPositionsPerNote; ++slot) {
      // A message that continues a wide message's line stays with it.
      if (!wideTextOpen_) entryStarts.push_back(out_.size());
      HandleSlot(slot, base, note);
    }
    std::string section;
    section.swap(out_);
    out_ = std::move(written);
    PlaceNote(title, section, std::move(entryStarts), titleEnd);
    accountedTo_ = out_.size();
    return;
  }
  if (Rtf()) {
    // The title and the empty paragraph below it stay on the page of the
    // note's first entry.
    WriteTitle(title);
  } else {
    WriteLine(std::string(kRuleLength, '*'));
    WriteLine(title);
  }
  lineCarry_ = 0;

  for (int slot = base; slot < base + kPositionsPerNote; ++slot) HandleSlot(slot, base, note);
}

bool ReportWriter::IsReported(std::string_view code) const {
  if (code.empty()) return false;
  switch (code[0]) {
    case 'd':
    case 'r':
      return true;
    case 't':
      return !Rtf();
    case 'w':
      return Rtf();
    default:
      return false;
  }
}

void ReportWriter::HandleSlot(int slot, int base, int note) {
  if (!IsReported(table_.Code(slot))) return;

  const NoteView view{base, note, OctaveOf(base), state_.displayTrill};
  const ShownFingering shown = ShowSlot(table_, naming_, view, slot);
  const bool withText = options_.includeText == 1 && shown.text.given;

  if (shown.form == CodeForm::Message) {
    if (options_.includeText != 1) return;
    if (shown.text.given) {
      // A message right after a wide message continues its line.
      if (!wideTextOpen_) {
        EndLine();
        EndKeep();
      }
      wideTextOpen_ = false;
      WriteReportText(shown.text.text);
    } else {
      CloseWideText();
    }
    return;
  }

  CloseWideText();
  switch (shown.form) {
    case CodeForm::PictureFile:
      break;
    case CodeForm::WideMessage:
      if (withText) {
        EndLine();
        EndKeep();
        wideTextOpen_ = true;
        WriteReportText(shown.text.text);
      }
      break;
    case CodeForm::Label:
      if (withText) {
        EndLine();
        EndKeep();
        WriteReportText(shown.text.text);
      }
      break;
    default:
      EndLine();
      WriteFingeringLine(shown);
      break;
  }
}

void ReportWriter::WriteFingeringLine(const ShownFingering& shown) {
  std::string line = Rtf() ? PictureRow(shown.drawn) : FingeringTextNotation(shown.drawn);

  if (shown.marker == "^")
    line += options_.trillWording ? "  (note obtained with trill fingers UP)" : "  ^";
  else if (shown.marker == "v")
    line += options_.trillWording ? "  (note obtained with trill fingers DOWN)" : "  v";
  // A picture row stays on one page with the lines that explain it.
  const bool withText = options_.includeText == 1 && shown.printedInfo.given;
  if (shown.shade || withText)
    StartKeep();
  else
    EndKeep();
  WriteLine(line);

  if (shown.shade) {
    if (!withText) EndKeep();
    WriteLine("(shade windway)");
  }
  if (withText) {
    EndKeep();
    WriteReportText(shown.printedInfo.text);
  }
}

void ReportWriter::WriteReportText(std::string_view text) {
  if (!Rtf() && options_.reformatLongLines == 1) {
    WriteWrapped(text);
    return;
  }
  out_ += AsText(text);
  if (!wideTextOpen_) EndLine();
}

// Cuts the text into lines of 68 characters (the first shortened by what is
// already on the line), each running on to the next blank so that no word
// is split; a CR and the character after it end a line.
void ReportWriter::WriteWrapped(std::string_view text) {
  std::size_t i = 0;
  do {
    std::string line;
    bool atLimit = false;
    while (i < text.size()) {
      if (lineCarry_ + line.size() >= kReportWrapWidth) {
        atLimit = true;
        break;
      }
      if (text[i] == '\r') {
        i = std::min(i + 2, text.size());
        break;
      }
      line += text[i++];
    }
    lineCarry_ = 0;
    if (atLimit) {
      while (i < text.size()) {
        const char c = text[i];
        if (c == ' ') {
          ++i;
          break;
        }
        if (c == '\r') {
          i = std::min(i + 2, text.size());
          break;
        }
        line += c;
        ++i;
      }
    }
    out_ += line;
    if (i >= text.size() && wideTextOpen_) {
      lineCarry_ = line.size();
    } else {
      EndLine();
    }
  } while (i < text.size());
}

void ReportWriter::CloseWideText() {
  if (!wideTextOpen_) return;
  EndLine();
  wideTextOpen_ = false;
  lineCarry_ = 0;
}

void ReportWriter::WriteSeparator(bool firstOctave) {
  CloseWideText();
  EndKeep();
  if (!Rtf()) {
    WriteLine(std::string(kRuleLength, '='));
  } else if (firstOctave) {
    EndLine();
  } else {
    WriteLine("\\page");
  }
}

void ReportWriter::WriteLegend() {
  CloseWideText();
  out_ += std::string(kRuleLength, '=');
  out_ += kCrLf;
  for (std::string_view line : kLegend) {
    out_ += line;
    out_ += kCrLf;
  }
}

std::string ReportWriter::PictureRow(std::string_view code) const {
  if (Handout()) {
    if (!sharpPictures_)
      sharpPictures_ = std::make_unique<SharpPictureDrawer>(options_.recorderColor);
    return sharpPictures_->PictureGroup(PictureFragmentsOf(code));
  }
  std::string row;
  for (int fragment : PictureFragmentsOf(code))
    if (pictures_ != nullptr) row += pictures_->Fragment(fragment);
  return row;
}

std::string ReportWriter::AsText(std::string_view text) const {
  return Rtf() ? EscapeRtf(text) : std::string(text);
}

void ReportWriter::WriteLine(std::string_view text) {
  out_ += text;
  EndLine();
}

}  // namespace holvinde

namespace holvinde {

void ReportWriter::WriteTitle(const std::string& title) {
  StartKeep();
  out_ += "\\b";
  EndLine();
  WriteLine(title);
  out_ += "\\b0";
  out_ += kCrLf;
}

double ReportWriter::PageCapacity() const {
  const PaperSize paper = PaperSizeOf(paper_);
  return (paper.heightPoints - 2 * paper.marginPoints - kHeaderAllowance) * kCapacityShare;
}

double ReportWriter::EstimatedHeight(std::string_view rtf) const {
  const PaperSize paper = PaperSizeOf(paper_);
  const double perLine = std::floor((paper.widthPoints - 2 * paper.marginPoints) / kCharacterWidth);
  double height = 0;
  std::size_t start = 0;
  while (start < rtf.size()) {
    std::size_t end = rtf.find(kRtfLineEnd, start);
    const bool ended = end != std::string_view::npos;
    if (!ended) end = rtf.size();
    std::string_view paragraph = rtf.substr(start, end - start);
    start = ended ? end + kRtfLineEnd.size() : rtf.size();
    // Pictures: the tallest sets the line; their data shows nothing.
    double picture = 0;
    std::string text;
    std::size_t at = 0;
    while (at < paragraph.size()) {
      const std::size_t group = paragraph.find("{\\pict", at);
      if (group == std::string_view::npos) {
        text += paragraph.substr(at);
        break;
      }
      text += paragraph.substr(at, group - at);
      const std::size_t close = paragraph.find('}', group);
      const std::string_view pict = paragraph.substr(group, close - group);
      const std::size_t goal = pict.find("\\pichgoal");
      if (goal != std::string_view::npos)
        picture =
            std::max(picture, std::atoi(std::string(pict.substr(goal + 9, 6)).c_str()) / 20.0);
      at = close == std::string_view::npos ? paragraph.size() : close + 1;
    }
    const std::size_t visible = VisibleCharacters(text);
    if (!ended && visible == 0 && picture == 0) continue;  // not a paragraph yet
    const double lines = std::max(1.0, std::ceil(static_cast<double>(visible) / perLine));
    height += std::max(lines * kLineHeight, picture > 0 ? picture + kPictureSpacing : 0.0);
  }
  return height;
}

void ReportWriter::AccountWritten() {
  std::string_view fresh = std::string_view(out_).substr(accountedTo_);
  const std::size_t page = fresh.rfind("\\page");
  if (page != std::string_view::npos) {
    pageFilled_ = 0;
    fresh = fresh.substr(page);
  }
  pageFilled_ += EstimatedHeight(fresh);
  accountedTo_ = out_.size();
}

void ReportWriter::BreakPage() {
  out_ += "\\pard";
  out_ += kCrLf;
  out_ += "\\page";
  out_ += kCrLf;
  keeping_ = false;
  pageFilled_ = 0;
  accountedTo_ = out_.size();
}

// A note that fits on the page stays whole: on this page, or on the next
// when it fits there. A longer one starts where its title and first entry
// fit and goes on, entry by entry, on new pages under its title with
// "(continued)".
void ReportWriter::PlaceNote(const std::string& title, const std::string& section,
                             std::vector<std::size_t> entryStarts, std::size_t titleEnd) {
  entryStarts.push_back(section.size());
  std::vector<std::string_view> entries;
  std::size_t from = titleEnd;
  for (std::size_t start : entryStarts) {
    if (start > from) entries.push_back(std::string_view(section).substr(from, start - from));
    from = std::max(from, start);
  }
  const std::string_view heading = std::string_view(section).substr(0, titleEnd);
  const double headingHeight = EstimatedHeight(heading);
  double total = headingHeight;
  for (std::string_view entry : entries) total += EstimatedHeight(entry);
  const double first = headingHeight + (entries.empty() ? 0 : EstimatedHeight(entries.front()));
  const double capacity = PageCapacity();
  if (pageFilled_ > 0 && pageFilled_ + total > capacity &&
      (total <= capacity || pageFilled_ + first > capacity))
    BreakPage();

  out_ += heading;
  pageFilled_ += headingHeight;
  bool entryOnPage = false;
  for (std::string_view entry : entries) {
    const double height = EstimatedHeight(entry);
    if (entryOnPage && pageFilled_ + height > capacity) {
      BreakPage();
      const std::size_t before = out_.size();
      WriteTitle(title + " (continued)");
      pageFilled_ += EstimatedHeight(std::string_view(out_).substr(before));
      // The paragraph properties of the entries that follow were set before.
      out_ += "\\pard";
      out_ += kCrLf;
      keeping_ = false;
    }
    out_ += entry;
    pageFilled_ += height;
    entryOnPage = true;
  }
  // Whatever the section left set, the next note starts from plain
  // paragraph properties.
  out_ += "\\pard";
  out_ += kCrLf;
  keeping_ = false;
}

void ReportWriter::WriteKey() {
  CloseWideText();
  EndKeep();
  AccountWritten();
  std::string written;
  written.swap(out_);
  EndLine();
  WriteTitle("Key to the symbols");
  WriteLine(PictureRow(kKeyExample));
  EndKeep();
  for (std::size_t i = 0; i < kKeyLines.size(); ++i) {
    std::string_view line = kKeyLines[i];
    if (i == kKeyTrillLine)
      line = options_.trillWording
                 ? "(note obtained with trill fingers UP) after a picture: the note shown sounds "
                   "with the trill fingers lifted; (... DOWN): with them put down."
                 : "^ after a picture: the note shown sounds with the trill fingers up (lifted); "
                   "v: with the trill fingers down.";
    WriteLine(AsText(line));
  }
  std::string key;
  key.swap(out_);
  out_ = std::move(written);
  const double height = EstimatedHeight(key);
  if (pageFilled_ > 0 && pageFilled_ + height > PageCapacity()) BreakPage();
  out_ += key;
  pageFilled_ += height;
  accountedTo_ = out_.size();
}

}  // namespace holvinde
