/*
 * Defines the Practice dialog's layout, built once by MakePracticeTemplate and returned unchanged
 * by PracticeTemplate on every call. The exercise and note-choice radio sets each start with
 * kStyleGroup. The three pictures and the staff text are pushed last, after the buttons.
 */
#include "core/resources/DialogTemplate.h"
#include "core/resources/ResourceIds.h"

namespace holvinde {

namespace {

using ids::kCancel;
using ids::kPracticeTemplate;
using ids::kStatic;
using namespace ids::practice;

// The exercise and the notes at the top; the question below them; the large
// recorder on the left with the right fingering beside it after a wrong
// answer; the answer, the note asked on its staff (under the octaves, which
// only Name the note uses), the verdict and the progress on the right.
DialogTemplate MakePracticeTemplate() {
  // Width 372 with 6 free at each edge: full-width rows such as the prompt run from 6 to 366.
  DialogTemplate t{kPracticeTemplate, "Practice", 372, 366, 8, "MS Sans Serif", {}};
  auto& c = t.controls;
  c.push_back({kStatic, ControlKind::StaticText, "Exercise:", 6, 8, 40, 8});
  c.push_back({kNameNote, ControlKind::RadioButton, "&Name the note", 50, 7, 70, 10, kStyleGroup});
  c.push_back({kShowFingering, ControlKind::RadioButton, "&Show the fingering", 124, 7, 84, 10});
  c.push_back({kPlayIt, ControlKind::RadioButton, "&Play it", 212, 7, 154, 10});
  c.push_back({kStatic, ControlKind::StaticText, "Notes:", 6, 23, 40, 8});
  // kStyleGroup starts the note-range set here, apart from the exercise set begun at kNameNote.
  c.push_back({kOctave1, ControlKind::RadioButton, "Octave &1", 50, 22, 44, 10, kStyleGroup});
  c.push_back({kOctave2, ControlKind::RadioButton, "Octave &2", 96, 22, 44, 10});
  c.push_back({kOctave3, ControlKind::RadioButton, "Octave &3", 142, 22, 44, 10});
  c.push_back({kAllNotes, ControlKind::RadioButton, "&All notes", 188, 22, 46, 10});
  c.push_back({kFileNotes, ControlKind::RadioButton, "Notes of the &file", 236, 22, 72, 10});
  // The List radio belongs to the same set as the octaves; its edit box sits right beside it on
  // the same row.
  c.push_back({kNoteList, ControlKind::RadioButton, "&List:", 50, 37, 30, 10});
  c.push_back({kListText, ControlKind::EditBox, "", 82, 36, 140, 12});
  c.push_back({kPrompt, ControlKind::StaticText, "", 6, 54, 360, 10, kStyleWrap});
  c.push_back({kStatic, ControlKind::StaticText, "Your answer", 6, 68, 92, 8});
  c.push_back({kExpectedCaption, ControlKind::StaticText, "The right fingering", 104, 68, 92, 8});
  c.push_back({kAnswerNote, ControlKind::ListBox, "", 212, 70, 74, 112, kStyleVScroll});
  // The octave list ends at y 110, just above the staff picture at 114.
  c.push_back({kAnswerOctave, ControlKind::ListBox, "", 292, 70, 74, 40});
  c.push_back({kCheck, ControlKind::DefaultPushButton, "&Check", 212, 188, 74, 14});
  c.push_back({kNext, ControlKind::PushButton, "Ne&xt", 292, 188, 74, 14});
  c.push_back({kVerdict, ControlKind::StaticText, "", 212, 208, 154, 28, kStyleWrap});
  c.push_back({kStatic, ControlKind::StaticText, "Progress, weakest first:", 212, 238, 154, 8});
  c.push_back({kResults, ControlKind::ListBox, "", 212, 248, 154, 84, kStyleVScroll});
  c.push_back({kStatus, ControlKind::StaticText, "", 6, 338, 360, 8, kStyleWrap});
  c.push_back({kReset, ControlKind::PushButton, "&Reset progress", 6, 348, 70, 14});
  c.push_back({kCancel, ControlKind::PushButton, "Close", 262, 348, 50, 14});
  c.push_back({kHelp, ControlKind::PushButton, "Help", 316, 348, 50, 14});
  // The two recorder pictures are the same size, 92 by 256, side by side, running from y 78 to
  // 334, just above the status line at 338.
  c.push_back({kRecorder, ControlKind::Picture, "", 6, 78, 92, 256});
  c.push_back({kExpected, ControlKind::Picture, "", 104, 78, 92, 256});
  c.push_back({kStaff, ControlKind::Picture, "Note on the staff", 292, 114, 74, 70});
  // The note text takes exactly the staff picture's rectangle, 74 by 70 at 292,114, so both fill
  // the same place.
  c.push_back({kStaffNoteText, ControlKind::StaticText, "", 292, 114, 74, 70, kStyleWrap});
  return t;
}

}  // namespace

// Built once on the first call; later calls return the same object.
const DialogTemplate& PracticeTemplate() {
  static const DialogTemplate kTemplate = MakePracticeTemplate();
  return kTemplate;
}

}  // namespace holvinde
