/*
 * Runs the practice dialog with three exercises over a chosen range of notes: name the note a
 * fingering gives, set the fingering for a staff note, or play a note into the microphone.
 * Progress is read from the practice file on opening, handed to a PracticeSession that picks notes
 * and records answers, and written back after each judged answer and after a reset. StartSession
 * rebuilds the session whenever the exercise or range changes. Ask poses the next note, and both
 * Check and the microphone callback FeedSamples lead to Judge. The microphone runs only while a
 * Play it note is awaited; StopListening runs before each new question, on Cancel and on destroy.
 */
#include "ui/dialogs/CPracticeDlg.h"

#include <cmath>
#include <cstdio>

#include "core/data/FingeringDescription.h"
#include "core/data/FingeringPattern.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/StaffPictureChoice.h"
#include "core/settings/HelpLauncher.h"
#include "core/sound/SoundingPitch.h"
#include "platform/AudioInput.h"
#include "ui/browser/LargeRecorder.h"
#include "ui/dialogs/DesktopUrlOpener.h"

namespace holvinde {

using namespace ids::practice;

namespace {

constexpr const char* kHelpPage = "practice";
constexpr const char* kNoteOnStaff = "the note on the staff";
constexpr const char* kNoteNamed = "the note named beside";
// The note asked stands on its staff at twice the window's size.
constexpr double kStaffScale = 2.0;
// The radio ids are in Exercise order: OnCommand casts a radio's index here to Exercise, so this
// order must match the enum.
constexpr int kExerciseRadios[] = {kNameNote, kShowFingering, kPlayIt};
// The first three entries are indexed by octave 0 to 2 in OnInitDialog and ReadRange.
constexpr int kRangeRadios[] = {kOctave1, kOctave2, kOctave3, kAllNotes, kFileNotes, kNoteList};

// A pattern with every hole from thumb to bell open; it is the starting answer for Show the
// fingering.
FingeringPattern OpenPattern() {
  FingeringPattern pattern;
  for (int hole = kThumb; hole <= kBell; ++hole) pattern.SetHole(hole, PatternHole::Open);
  return pattern;
}

// Rounds and always signs: 12.6 gives "+13 cents", -3.2 gives "-3 cents", and zero gives "+0
// cents".
std::string Cents(double cents) {
  char text[32];
  std::snprintf(text, sizeof text, "%+d cents", static_cast<int>(std::lround(cents)));
  return text;
}

}  // namespace

// pick_ is seeded with context_.seed + 1, while PracticeSession receives context_.seed itself.
CPracticeDlg::CPracticeDlg(Services& services, PracticeContext context)
    : Dialog(ids::kPracticeTemplate, services),
      context_(std::move(context)),
      progressPath_(PracticeFilePath(context_.programDirectory)),
      pick_(context_.seed + 1) {
  // The octave is clamped to 0..2 because OnInitDialog uses it to index the octave radios; for
  // example, 5 becomes 2.
  range_.octave = std::clamp(context_.octave, 0, 2);
}

bool CPracticeDlg::OnInitDialog() {
  Window& window = Wnd();
  // progress_ takes whatever was parsed even when the read failed. The status then reports either
  // the failure or the number of damaged lines left out.
  const ProgressFileRead read = ReadPracticeFile(progressPath_);
  progress_ = read.parsed.progress;
  if (!read.outcome)
    window.SetText(kStatus, "The progress cannot be read (" + read.outcome.reason.message() +
                                "); practice starts afresh.");
  else if (read.parsed.ignoredLines > 0)
    window.SetText(kStatus, std::to_string(read.parsed.ignoredLines) +
                                " damaged lines of the progress file were left out.");
  std::vector<std::string> names;
  // Twelve pitch-class names come from octave 0's names, set on a copy so context_.naming is left
  // unchanged. The list index is the pitch class that Check adds to octave * 12.
  for (int note = 0; note < 12; ++note) {
    NoteNaming naming = context_.naming;
    SelectNoteNames(naming, 0);
    names.push_back(naming.currentNoteNames[static_cast<std::size_t>(note)]);
  }
  window.SetListItems(kAnswerNote, names);
  window.SetListItems(kAnswerOctave, {"Octave 1", "Octave 2", "Octave 3"});
  // Play it needs a microphone: one that starts now is there; it is
  // stopped again until a note is asked.
  AudioInput* microphone = Platform().Microphone();
  // The probe's callback discards its samples; only whether Start succeeds matters.
  microphone_ = microphone != nullptr &&
                microphone->Start(kDetectorSampleRate, [](std::span<const float>) {});
  if (microphone_) microphone->Stop();
  window.Enable(kPlayIt, microphone_);
  if (!microphone_) window.SetText(kPlayIt, "Play it (no microphone found)");
  window.SetChecked(kNameNote, true);
  window.SetChecked(kRangeRadios[range_.octave], true);
  window.Enable(kListText, false);
  StartSession();
  window.SetFocus(kAnswerNote);
  return false;
}

void CPracticeDlg::OnCommand(int id) {
  // Any command other than Reset disarms the two-click reset.
  if (id != kReset) resetArmed_ = false;
  for (int i = 0; i < kExerciseCount; ++i) {
    if (id != kExerciseRadios[i]) continue;
    // The radio's position in kExerciseRadios becomes the exercise, and a new session starts for
    // it.
    exercise_ = static_cast<Exercise>(i);
    StartSession();
    return;
  }
  for (int radio : kRangeRadios) {
    if (id != radio) continue;
    ReadRange();
    StartSession();
    return;
  }
  switch (id) {
    case kCheck:
      Check();
      break;
    case kNext:
      Ask();
      break;
    case kHelp:
      OnHelp();
      break;
    case kReset:
      // The first click only arms the reset and asks for confirmation; the second click deletes.
      if (!resetArmed_) {
        resetArmed_ = true;
        Wnd().SetText(kStatus,
                      "Delete the progress of every note and exercise? Click Reset progress "
                      "again to delete it.");
        break;
      }
      resetArmed_ = false;
      progress_.Reset();
      // The reset is written at once. If the write fails, the in-memory progress stays reset and
      // the failure is reported.
      if (const Outcome saved = WritePracticeFile(progressPath_, progress_); saved)
        Wnd().SetText(kStatus, "The progress was deleted.");
      else
        Wnd().SetText(kStatus, "The progress was not saved: " + saved.message + " - " +
                                   saved.reason.message());
      ShowResults();
      break;
    default:
      break;
  }
}

void CPracticeDlg::OnEditChange(int id) {
  // Typing in the list field restarts the session only while the note-list range is chosen.
  if (id != kListText || !Wnd().IsChecked(kNoteList)) return;
  ReadRange();
  StartSession();
}

void CPracticeDlg::ReadRange() {
  Window& window = Wnd();
  // The octave radios set both the kind and the octave, and any of the last three radios overrides
  // the kind. The list text is read every time, whatever the kind.
  for (int i = 0; i < 3; ++i)
    if (window.IsChecked(kRangeRadios[i])) {
      range_.kind = RangeKind::Octave;
      range_.octave = i;
    }
  if (window.IsChecked(kAllNotes)) range_.kind = RangeKind::AllNotes;
  if (window.IsChecked(kFileNotes)) range_.kind = RangeKind::FileNotes;
  if (window.IsChecked(kNoteList)) range_.kind = RangeKind::NoteList;
  range_.list = window.Text(kListText);
  // The list field can be edited only for the note-list range.
  window.Enable(kListText, range_.kind == RangeKind::NoteList);
}

void CPracticeDlg::StartSession() {
  // Any pending listening stops before the old session is dropped.
  StopListening();
  Window& window = Wnd();
  const bool naming = exercise_ == Exercise::NameNote;
  window.Enable(kAnswerNote, naming);
  window.Enable(kAnswerOctave, naming);
  const RangeNotes notes = NotesInRange(range_, context_.table, context_.naming);
  session_.reset();
  // A range that yields an error leaves no session, hides the staff and disables Check and Next,
  // so Ask and Check return at once.
  if (!notes.error.empty()) {
    window.SetText(kPrompt, "No notes to practise: " + notes.error);
    window.Show(kStaff, false);
    window.Show(kStaffNoteText, false);
    window.SetDescription(kStaff, "");
    window.Enable(kCheck, false);
    window.Enable(kNext, false);
    ShowResults();
    window.Invalidate();
    return;
  }
  session_ = std::make_unique<PracticeSession>(progress_, context_.naming.recorderType, exercise_,
                                               notes.notes, context_.clock, context_.seed);
  window.Enable(kNext, true);
  ShowResults();
  Ask();
}

std::string CPracticeDlg::NoteCaption(int note) const {
  NoteNaming naming = context_.naming;
  // Notes are numbered 12 per octave: note 26 is pitch class 2 in octave 2, named with octave 2's
  // names.
  SelectNoteNames(naming, note / 12);
  return BuildNoteCaption(naming, note % 12, note / 12);
}

void CPracticeDlg::Ask() {
  if (!session_) return;
  StopListening();
  Window& window = Wnd();
  const int note = session_->NextNote();
  answered_ = false;
  expected_.reset();
  window.Show(kExpectedCaption, false);
  window.SetText(kVerdict, " ");
  // Check is disabled for Play it, where the microphone supplies the answer.
  window.Enable(kCheck, exercise_ != Exercise::PlayIt);
  // Show the fingering and Play it ask for the note on the staff; a screen
  // reader reads its name from the staff's description.
  const bool onStaff = exercise_ != Exercise::NameNote;
  window.Show(kStaff, onStaff);
  window.Show(kStaffNoteText, false);  // until the paint finds the staff a text
  window.SetDescription(kStaff, onStaff ? NoteCaption(note) : "");
  switch (exercise_) {
    case Exercise::NameNote: {
      const auto fingerings = NoteFingerings(context_.table, context_.naming, note);
      // The fingering shown is chosen by remainder: a pick of 7 among 3 fingerings gives index 1.
      const auto& chosen = fingerings[pick_() % fingerings.size()];
      shown_ = chosen.pattern;
      window.SetText(kPrompt, chosen.alternate == 0
                                  ? "Which note does this fingering give? (a standard fingering)"
                                  : "Which note does this fingering give? (an alternate)");
      break;
    }
    case Exercise::ShowFingering:
      // Each question starts the answer with every hole open.
      answer_ = OpenPattern();
      promptHead_ = "Set the holes for ";
      promptTail_ = " (click them, or press 0-7 and X), then Check.";
      // The prompt is kept as head and tail so DrawNoteOnStaff can swap the middle words for
      // kNoteNamed when no staff picture is drawn.
      window.SetText(kPrompt, promptHead_ + kNoteOnStaff + promptTail_);
      break;
    case Exercise::PlayIt: {
      const double expected =
          SoundingFrequency(context_.size, note % 12, note / 12, context_.referencePitch);
      char hertz[32];
      std::snprintf(hertz, sizeof hertz, "%.1f Hz", expected);
      promptHead_ = "Play ";
      promptTail_ = std::string(" (") + hertz + " on the " + SizeKeyword(context_.size) + ").";
      window.SetText(kPrompt, promptHead_ + kNoteOnStaff + promptTail_);
      // A fresh listener for the expected frequency; the microphone callback passes it samples
      // through FeedSamples.
      listener_ = std::make_unique<PlayListener>(expected);
      AudioInput* microphone = Platform().Microphone();
      listening_ = microphone != nullptr &&
                   microphone->Start(kDetectorSampleRate, [this](std::span<const float> samples) {
                     FeedSamples(samples);
                   });
      window.SetText(kVerdict, listening_ ? "Listening..." : "No microphone found");
      break;
    }
  }
  window.Invalidate();
}

void CPracticeDlg::Check() {
  // There is nothing to check without a session, after an answer, or when no note is current.
  if (!session_ || answered_ || session_->Current() < 0) return;
  const int note = session_->Current();
  Window& window = Wnd();
  if (exercise_ == Exercise::NameNote) {
    const int name = window.ListSelection(kAnswerNote);
    const int octave = window.ListSelection(kAnswerOctave);
    // Leaving either list unselected keeps the question open for another try.
    if (name < 0 || octave < 0) {
      window.SetText(kVerdict, "Choose a note and an octave.");
      return;
    }
    const bool right =
        CheckNamedNote(context_.table, context_.naming, note, shown_, octave * 12 + name);
    Judge(right, right ? "Right: " + NoteCaption(note) + "."
                       : "Wrong: this is " + NoteCaption(note) + ".");
  } else if (exercise_ == Exercise::ShowFingering) {
    const FingeringCheck check =
        CheckShownFingering(context_.table, context_.naming, note, answer_);
    if (!check.right) {
      // The right pattern, with each differing hole marked by its trill flag when it is drawn
      // beside the answer.
      FingeringPattern marked = check.expected.pattern;
      for (int hole = kThumb; hole <= kBell; ++hole)
        if (check.differing & (1u << hole)) marked.SetTrill(hole, true);
      expected_ = marked;
      window.Show(kExpectedCaption, true);
    }
    std::string differing;
    for (int hole = kThumb; hole <= kBell; ++hole) {
      if (!(check.differing & (1u << hole))) continue;
      if (!differing.empty()) differing += ", ";
      differing += hole == kThumb ? "thumb" : hole == kBell ? "bell" : std::to_string(hole);
    }
    Judge(check.right, check.right ? "Right: a fingering of " + NoteCaption(note) + "."
                                   : "Wrong: the right fingering is beside yours. Holes that "
                                     "differ: " +
                                         differing + ".");
  }
}

void CPracticeDlg::Judge(bool right, const std::string& verdict) {
  // answered_ blocks any further Check, sample feeding or hole change until Ask poses the next
  // note.
  answered_ = true;
  session_->Answer(right);
  Window& window = Wnd();
  window.SetText(kVerdict, verdict);
  window.Enable(kCheck, false);
  // Progress is saved after every answer. A failed save is reported, but the answer still counts.
  const Outcome saved = WritePracticeFile(progressPath_, progress_);
  window.SetText(kStatus, saved ? " "
                                : "The progress was not saved: " + saved.message + " - " +
                                      saved.reason.message());
  ShowResults();
  window.SetFocus(kNext);
  window.Invalidate();
}

void CPracticeDlg::FeedSamples(std::span<const float> samples) {
  // Samples that arrive after an answer, without a listener, or once the window is gone are
  // ignored.
  if (!listening_ || !listener_ || answered_ || !HasWindow()) return;
  const auto verdict = listener_->Feed(samples);
  // The listener returns nothing until it has reached a verdict.
  if (!verdict) return;
  // Listening stops before judging, so no later samples are judged for this note.
  StopListening();
  const PitchReading heard =
      ReadFrequency(verdict->frequency, context_.size, context_.referencePitch);
  std::string text;
  // A wrong note names the pitch that was heard. A right note is either in tune, or reported flat
  // for negative cents and sharp otherwise.
  if (!verdict->right)
    text = "Wrong note: that was " + ReadingCaption(context_.naming, heard, context_.size) + ".";
  else if (verdict->inTune)
    text = "Right, in tune (" + Cents(verdict->cents) + ").";
  else
    text = std::string("Right note, but ") + (verdict->cents < 0 ? "flat" : "sharp") + " (" +
           Cents(verdict->cents) + ").";
  Judge(verdict->right, text);
}

void CPracticeDlg::ShowResults() {
  std::vector<std::string> rows;
  for (const ProgressRow& row : ProgressRows(progress_)) {
    // Only rows for this recorder type and the current exercise are listed.
    if (row.key.recorderType != context_.naming.recorderType || row.key.exercise != exercise_)
      continue;
    const int answers = row.progress.right + row.progress.wrong;
    rows.push_back(NoteCaption(row.key.note) + ": " +
                   (answers == 0
                        ? std::string("-")
                        : std::to_string(std::lround(100 * Accuracy(row.progress))) + " %") +
                   " of " + std::to_string(answers) + ", box " + std::to_string(row.progress.box));
  }
  if (rows.empty()) rows.push_back("No answers yet");
  Wnd().SetListItems(kResults, rows);
}

void CPracticeDlg::OnPaint(Canvas& canvas) {
  // A screen reader reads the fingerings the recorders show, in the words
  // Find's recorder uses.
  const auto describe = [this](int id, const FingeringPattern* pattern) {
    Wnd().SetDescription(id, pattern ? DescribeFingering(CodeOfPattern(*pattern), "") : "");
  };
  // Nothing is drawn unless a note is being asked, and the descriptions are cleared in that case.
  const bool asking = session_ && session_->Current() >= 0;
  // Name the note shows the fingering to read, Show the fingering shows the user's answer, and
  // Play it shows no recorder.
  describe(kRecorder, !asking                                ? nullptr
                      : exercise_ == Exercise::NameNote      ? &shown_
                      : exercise_ == Exercise::ShowFingering ? &answer_
                                                             : nullptr);
  describe(kExpected, asking && expected_ ? &*expected_ : nullptr);
  if (!asking) return;
  if (exercise_ == Exercise::NameNote) DrawLargeRecorder(canvas, kRecorder, shown_);
  if (exercise_ == Exercise::ShowFingering) DrawLargeRecorder(canvas, kRecorder, answer_);
  if (expected_) DrawLargeRecorder(canvas, kExpected, *expected_);
  // The staff is drawn for the two exercises that ask for the note on it.
  if (exercise_ != Exercise::NameNote) DrawNoteOnStaff(canvas, session_->Current());
}

void CPracticeDlg::DrawNoteOnStaff(Canvas& canvas, int note) {
  // The staff the window draws for the size and octave: its staff picture,
  // whose clef and "(8)" of the soprano and sopranino are the window's, or
  // the custom staff of the file on view. The picture's clef strip and the
  // note's measure stand beside each other.
  Window& window = Wnd();
  const ShownStaff staff = ChooseStaff(context_.size, note / 12, context_.staff.customStaff,
                                       context_.staff.picturePaths, context_.staff.staffTexts);
  // The pitch class picks the measure within the staff picture: note 26 gives measure 2, cut from
  // column 2 * kStaffMeasureWidth.
  const int measure = note % 12;
  const int clefX = static_cast<int>(kStaffClefWidth * kStaffScale);
  // Measure 0 is drawn from x 0 on its own. Any other measure has the clef strip drawn first at x
  // 0 and is placed after it, both at twice size.
  const int x = measure != 0 ? clefX : 0;
  bool drawn = true;
  if (!staff.custom) {
    if (measure != 0)
      canvas.DrawBitmapColumns(kStaff, 0, 0, staff.pictureId, 0, kStaffClefWidth, kStaffScale);
    canvas.DrawBitmapColumns(kStaff, x, 0, staff.pictureId, measure * kStaffMeasureWidth,
                             kStaffMeasureWidth, kStaffScale);
  } else {
    // The file's staff picture, cut as the standard one is; its text where
    // there is no picture or it cannot be loaded, as in the window.
    drawn = staff.HasPictureFile();
    if (drawn && measure != 0)
      drawn = canvas.DrawImageFileColumns(kStaff, 0, 0, staff.picturePath, 0, kStaffClefWidth,
                                          kStaffScale);
    if (drawn)
      drawn =
          canvas.DrawImageFileColumns(kStaff, x, 0, staff.picturePath, measure * kStaffMeasureWidth,
                                      kStaffMeasureWidth, kStaffScale);
  }
  // Without a staff to read it from, the note asked is named, above the
  // custom staff's text.
  std::string text;
  if (!drawn) {
    text = NoteCaption(note);
    // kNoCustomStaff marks that there is no staff text to add below the name.
    if (staff.text != kNoCustomStaff) text += "\n\n" + staff.text;
  }
  window.SetText(kStaffNoteText, text);
  window.Show(kStaffNoteText, !drawn);
  // The middle of the prompt follows whether the staff picture was drawn.
  window.SetText(kPrompt, promptHead_ + (drawn ? kNoteOnStaff : kNoteNamed) + promptTail_);
}

void CPracticeDlg::ChangeHole(int hole) {
  // Holes change only in Show the fingering, only before the answer is judged, and only while a
  // session exists.
  if (exercise_ != Exercise::ShowFingering || answered_ || !session_) return;
  CycleHole(answer_, hole);
  Wnd().Invalidate();
}

void CPracticeDlg::OnLButtonDown(int x, int y) {
  const Rect anchor = Wnd().ControlRect(kRecorder);
  const int hole = LargeRecorderHoleAt(x - anchor.x, y - anchor.y);
  if (hole != kNoHole) ChangeHole(hole);
}

bool CPracticeDlg::PreTranslateKey(const KeyEvent& key) {
  // Keys type as usual in the list field, or when Control is held.
  if (exercise_ != Exercise::ShowFingering || Wnd().Focus() == kListText || key.control)
    return false;
  if (key.key >= '0' && key.key <= '7') {
    ChangeHole(key.key - '0');
    return true;
  }
  if (key.key == 'X') {
    ChangeHole(kBell);
    return true;
  }
  return false;
}

bool CPracticeDlg::OnHelp() {
  DesktopUrlOpener opener(Platform());
  OpenHelpPage(opener, context_.programDirectory, kHelpPage);
  return true;
}

void CPracticeDlg::OnOK() {
  // Enter checks the answer, or goes on to the next note once answered.
  if (answered_)
    Ask();
  else
    Check();
}

void CPracticeDlg::OnCancel() {
  // Stops the microphone before the dialog closes, so its callback no longer feeds this dialog.
  StopListening();
  Dialog::OnCancel();
}

void CPracticeDlg::OnDestroy() {
  StopListening();
}

void CPracticeDlg::StopListening() {
  // This stops only a run that Ask started; the probe in OnInitDialog stops its own.
  if (!listening_) return;
  listening_ = false;
  if (AudioInput* microphone = Platform().Microphone()) microphone->Stop();
}

}  // namespace holvinde
