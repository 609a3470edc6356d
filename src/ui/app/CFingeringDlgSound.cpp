// The recorder size (View > Instrument) and playing the note on view
// (View > Play Note, the P key and the speaker button), the Tuner and
// View > Practice....
#include <algorithm>
#include <chrono>
#include <random>

#include "core/resources/ResourceIds.h"
#include "core/settings/HelpTopics.h"
#include "core/sound/RecorderTone.h"
#include "platform/AudioOutput.h"
#include "ui/app/CFingeringDlg.h"
#include "ui/browser/InstrumentView.h"
#include "ui/browser/NoteKeys.h"
#include "ui/dialogs/CPracticeDlg.h"
#include "ui/dialogs/CTunerDlg.h"

namespace holvinde {

using namespace ids;

namespace {

constexpr const char* kSizeKey = "Size";
constexpr const char* kPitchKey = "Pitch";

}  // namespace

void CFingeringDlg::SeedSoundSettings(const ExtraSettings& extras) {
  if (const auto size = extras.Find(kSizeKey))
    if (const auto parsed = ParseSizeKeyword(*size)) state.instrumentSize = *parsed;
  if (const auto pitch = extras.FindInt(kPitchKey, 400, 480);
      pitch && IsOfferedReferencePitch(*pitch))
    state.referencePitch = *pitch;
}

void CFingeringDlg::OnInstrument(int id) {
  const auto found = std::find(kInstrumentCommands.begin(), kInstrumentCommands.end(), id);
  if (found == kInstrumentCommands.end()) return;
  const auto size = static_cast<InstrumentSize>(found - kInstrumentCommands.begin());
  // Sizes of another fingering system are greyed; a stray command changes nothing.
  if (RecorderTypeOfSize(size) != state.naming.recorderType) return;
  state.instrumentSize = size;
  UpdateInstrumentMenu(state, Wnd());
  state.oneShotMessage = SizeTitle(size);
  // Kept for the next start. A settings file that cannot be written leaves
  // the choice for this run; the Preferences dialog reports that case.
  WriteExtraSetting(state.programDirectory, preferences_, kSizeKey, SizeKeyword(size));
  Wnd().Invalidate();
}

void CFingeringDlg::OnPlayNote(int /*id*/) {
  if (state.readMeMode) return;
  const double frequency = CurrentNoteFrequency(state);
  if (frequency <= 0) return;
  AudioOutput* output = Platform().Audio();
  const auto samples = ToPcm16(SynthesizeRecorderTone(frequency));
  if (output == nullptr || !output->Play(samples, kToneSampleRate)) {
    state.oneShotMessage = "No audio output device";
    Wnd().Invalidate();
  }
}

void CFingeringDlg::OnTuner(int /*id*/) {
  TunerContext context;
  context.naming = state.naming;
  context.size = CurrentInstrumentSize(state);
  context.referencePitch = state.referencePitch;
  if (!state.readMeMode) {
    context.note = state.note;
    context.octave = state.octave;
  }
  // The tuner hands on only notes of the chart (octaves 1 to 3 of the
  // instrument), so every note it names has its buttons.
  context.followNote = [this](int octave, int note) { return FollowPlayedNote(octave, note); };
  CTunerDlg tuner(Platform(), context);
  tuner.DoModal(this);
}

bool CFingeringDlg::FollowPlayedNote(int octave, int note) {
  if (state.readMeMode) return false;
  // As a note key does: the octave and note buttons as if clicked, the
  // focus on the note's button for when the main window is active again.
  SelectNoteByKey(NotePosition{octave, note});
  return true;
}

void CFingeringDlg::OnPractice(int /*id*/) {
  state.topic.SetTopic(kTopicPractice);
  PracticeContext context;
  context.table = state.table;
  context.naming = state.naming;
  context.size = CurrentInstrumentSize(state);
  context.referencePitch = state.referencePitch;
  context.octave = state.octave;
  // The staff as the window draws it: of the size on view, or the custom staff.
  context.staff = {state.customStaff, state.customStaffPictures, state.customStaffTexts};
  context.programDirectory = state.programDirectory;
  context.clock = [] {
    return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                         std::chrono::system_clock::now().time_since_epoch())
                                         .count());
  };
  context.seed = static_cast<std::uint32_t>(std::random_device{}());
  CPracticeDlg practice(Platform(), std::move(context));
  practice.DoModal(this);
}

}  // namespace holvinde
