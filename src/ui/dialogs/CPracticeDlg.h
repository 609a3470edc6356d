#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>

#include "core/data/FingeringPattern.h"
#include "core/data/FingeringTable.h"
#include "core/data/NoteNames.h"
#include "core/files/CustomStaff.h"
#include "core/practice/LeitnerScheduler.h"
#include "core/practice/PlayListener.h"
#include "core/practice/PracticeExercises.h"
#include "core/practice/PracticeProgress.h"
#include "core/sound/InstrumentSize.h"
#include "platform/Dialog.h"

namespace holvinde {

// What the practice works on: the set on view, its naming, the instrument
// and pitch of A for Play it, the octave on view (the first range), where
// the progress file lies, and the clock and seed of the Leitner draw.
struct PracticeContext {
  FingeringTable table;
  NoteNaming naming;
  InstrumentSize size = kAltoSize;
  double referencePitch = 440.0;
  int octave = 0;
  CustomStaff staff;             // the file's own staff, which the window draws too
  std::string programDirectory;  // holvinde-practice.txt lies here
  PracticeSession::Clock clock;
  std::uint32_t seed = 1;
};

// View > Practice... (template 210): drills the notes of a range in one of
// three exercises. Name the note shows a fingering of the set on view (the
// standard or an alternate) on the large recorder and asks for its note and
// octave; Show the fingering shows a note on its staff (the staff the window
// draws: of the instrument size, or the custom staff of the file on view,
// whose text names the note asked when it has no picture; the note's name is
// the staff's description for a screen reader) and the player clicks the holes (or presses 0-7 and
// X) as in Find Fingering, a wrong answer showing the nearest right fingering beside it with the
// differing holes marked; Play it shows a note on its staff and listens to the microphone (greyed,
// with the reason, when there is none). Each answer moves the note between the Leitner boxes and is
// saved to holvinde-practice.txt at once; the list on the right gives each note's accuracy, weakest
// first. Reset progress asks first: a second click deletes it. Help and F1 open the page
// "practice".
class CPracticeDlg : public Dialog {
 public:
  CPracticeDlg(Services& services, PracticeContext context);

  bool OnInitDialog() override;
  void OnCommand(int id) override;
  void OnEditChange(int id) override;
  void OnPaint(Canvas& canvas) override;
  void OnLButtonDown(int x, int y) override;
  bool PreTranslateKey(const KeyEvent& key) override;
  bool OnHelp() override;
  void OnOK() override;
  void OnCancel() override;
  void OnDestroy() override;

  // Takes microphone samples at 48 kHz while Play it listens.
  void FeedSamples(std::span<const float> samples);

  // The note asked (octave * 12 + note), -1 when none.
  int Current() const { return session_ ? session_->Current() : -1; }
  Exercise CurrentExercise() const { return exercise_; }
  // Name the note: the fingering shown. Show the fingering: the holes set.
  const FingeringPattern& Shown() const { return shown_; }
  const FingeringPattern& Answer() const { return answer_; }
  // After a wrong Show the fingering: the right fingering, its differing
  // holes marked as trill holes.
  const std::optional<FingeringPattern>& Expected() const { return expected_; }
  const PracticeProgress& Progress() const { return progress_; }

 private:
  void ReadRange();
  void StartSession();
  void Ask();
  void Check();
  void Judge(bool right, const std::string& verdict);
  void ShowResults();
  void StopListening();
  void ChangeHole(int hole);
  std::string NoteCaption(int note) const;
  void DrawNoteOnStaff(Canvas& canvas, int note);

  PracticeContext context_;
  PracticeProgress progress_;
  std::string progressPath_;
  // The question around "the note on the staff", worded again when the
  // staff turns out to be text and the note is named instead.
  std::string promptHead_;
  std::string promptTail_;
  Exercise exercise_ = Exercise::NameNote;
  PracticeRange range_;
  std::unique_ptr<PracticeSession> session_;
  std::mt19937 pick_;
  FingeringPattern shown_;
  FingeringPattern answer_;
  std::optional<FingeringPattern> expected_;
  std::unique_ptr<PlayListener> listener_;
  bool listening_ = false;
  bool answered_ = false;
  bool resetArmed_ = false;
  bool microphone_ = false;
};

}  // namespace holvinde
