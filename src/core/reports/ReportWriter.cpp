#include "core/reports/ReportWriter.h"

#include <array>

#include "core/data/FingeringNotation.h"
#include "core/data/RecorderTypeName.h"
#include "core/data/SlotIndex.h"
#include "core/reports/PictureRow.h"
#include "core/reports/RtfText.h"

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
  if (Rtf()) {
    // The title and the empty paragraph below it stay on the page of the
    // note's first entry.
    StartKeep();
    out_ += "\\b";
    EndLine();
    WriteLine(title);
    out_ += "\\b0";
    out_ += kCrLf;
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
