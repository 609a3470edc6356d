#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/FingeringTable.h"
#include "core/data/NoteNames.h"
#include "core/data/ShownFingering.h"
#include "core/reports/Paper.h"
#include "core/reports/PictureLibrary.h"
#include "core/reports/ReportBrowserState.h"
#include "core/reports/ReportOptions.h"
#include "core/reports/SharpPictures.h"

namespace holvinde {

inline constexpr std::size_t kReportWrapWidth = 68;

// Writes the report of a fingering table into memory: as plain text (CR LF
// lines, fingerings in the text notation) or, for word-processor reports, as
// RTF with each fingering a row of picture fragments. The table, state,
// naming and pictures are only read and must outlive the writer.
class ReportWriter {
 public:
  // `pictures` is needed for word-processor reports only; it must hold the
  // library of the options' recorderColor.
  ReportWriter(const FingeringTable& table, const ReportBrowserState& state,
               const NoteNaming& naming, const ReportOptions& options,
               const PictureLibrary* pictures);

  // The whole document by the options' scope: RTF prologue, headings and
  // sections, closing brace. The state's note (0..11) and octave (0..2) must
  // be in range.
  void WriteReport();

  // The RTF prologue (fonts, language, page-number header).
  void WritePrologue();

  // Octaves 1 to 3, then the External ReadMe (when the file on view has one
  // and texts are wanted), then the legend of text reports.
  void WriteAllNotes();

  // The heading "Octave N" and the twelve note sections of octave 0..2.
  void WriteOctaveSection(int octave);

  // Title and reportable slots of one note; base is octave*1200 + note*100,
  // note 0..11, or base 4000 with note 12 for the External ReadMe.
  void WriteNoteSection(int base, int note);

  // One fingering: its notation or picture row, trill remark, "(shade
  // windway)" and the slot's own info text.
  void WriteFingeringLine(const ShownFingering& shown);

  // An info or message text as printed (cut at ";bmp=", placeholders
  // expanded), wrapped at 68 characters in text reports that ask for it.
  void WriteReportText(std::string_view text);

  const std::string& Output() const { return out_; }

  // The paper that word-processor reports declare (A4 unless set).
  void SetPaper(PaperKind paper) { paper_ = paper; }

  // Sharp-picture reports: the key to the symbols at the end of the report.
  void WriteKey();

 private:
  bool Rtf() const { return options_.kind == kWordprocessorReport; }
  // Sharp pictures, continued notes and the key: word-processor reports
  // that ask for sharp pictures.
  bool Handout() const { return Rtf() && options_.sharpPictures; }
  bool IsReported(std::string_view code) const;
  void HandleSlot(int slot, int base, int note);
  void CloseWideText();
  void WriteSeparator(bool firstOctave);
  void WriteLegend();
  void WriteWrapped(std::string_view text);
  std::string PictureRow(std::string_view code) const;
  std::string AsText(std::string_view text) const;
  void WriteLine(std::string_view text);
  void EndLine() { out_ += lineEnd_; }
  void WriteInstrumentLine();
  // Word-processor reports: the paragraphs from StartKeep on are kept on
  // the page of the paragraph that follows them (\keepn); EndKeep makes
  // the next paragraph an ordinary one again. Text reports ignore both.
  void StartKeep();
  void EndKeep();

  // Page breaks of sharp-picture reports, which the writer places itself so
  // that a note is never split without a "(continued)" heading: the printed
  // height of RTF paragraphs is estimated on the generous side, so that the
  // word processor never needs to break a page before the writer does.
  double PageCapacity() const;
  double EstimatedHeight(std::string_view rtf) const;
  void AccountWritten();
  void BreakPage();
  void WriteTitle(const std::string& title);
  void PlaceNote(const std::string& title, const std::string& section,
                 std::vector<std::size_t> entryStarts, std::size_t titleEnd);

  const FingeringTable& table_;
  const ReportBrowserState& state_;
  const NoteNaming& naming_;
  const ReportOptions& options_;
  const PictureLibrary* pictures_;

  std::string lineEnd_;
  bool wideTextOpen_ = false;
  std::size_t lineCarry_ = 0;
  bool keeping_ = false;
  PaperKind paper_ = PaperKind::A4;
  std::string out_;
  // Sharp-picture reports: the estimated height filled on the current page
  // (in points), how much of out_ it counts, and the pictures drawn so far
  // by their pieces.
  double pageFilled_ = 0;
  std::size_t accountedTo_ = 0;
  mutable std::unique_ptr<SharpPictureDrawer> sharpPictures_;
};

}  // namespace holvinde
