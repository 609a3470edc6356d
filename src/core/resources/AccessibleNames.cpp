/*
 * Gives dialog controls names for screen readers. A fixed table per dialog, chosen by template id,
 * names controls whose caption is missing or says too little. Otherwise the caption is used with
 * its access-key marks removed, and a blank caption falls back to a name by control kind.
 * AccessibleNameFollowsText separately lists, for four dialogs, the controls whose name follows
 * the text they show.
 */
#include "core/resources/AccessibleNames.h"

#include <map>

#include "core/resources/ResourceIds.h"

namespace holvinde {

namespace {

using namespace ids;

// "&&" is one ampersand; a single '&' marks the access key and is not read.
std::string WithoutAccessMarks(const std::string& caption) {
  std::string out;
  // E.g. "E&xit" gives "Exit" and "A && B" gives "A & B"; a lone trailing '&' is dropped.
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      out += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
      out += '&';
      ++i;
    }
  }
  return out;
}

bool IsBlank(const std::string& text) {
  // True for an empty string too; only spaces count as blank, not tabs.
  return text.find_first_not_of(' ') == std::string::npos;
}

std::string PaneNumber(int pane) {
  // Pane 0 is the standard fingering; pane 2 reads "alternate 2".
  return pane == 0 ? "standard fingering" : "alternate " + std::to_string(pane);
}

// Names of the browser's controls that have no caption of their own, or
// whose caption ("Info", "^") says too little.
const std::map<int, std::string>& BrowserNames() {
  // The lambda runs once, on the first call, and fills the map the later calls share.
  static const std::map<int, std::string> kNames = [] {
    std::map<int, std::string> names{
        {kReadMeBanner, "Staff caption"},
        {kStaffText, "Staff note"},
        {kNoteCaption, "Note on view"},
        {kInstrumentCaption, "Instrument"},
        {kPlayButton, "Play the note"},
        {kOctave1, "Octave 1"},
        {kOctave2, "Octave 2"},
        {kOctave3, "Octave 3"},
        {kStaffPicture, "Staff: click a note to choose it"},
        {kMessageField, "Messages and info"},
        {kTextPanel, "Large text panel"},
    };
    // Pane names are added after the fixed entries and would replace any fixed entry with the same
    // id.
    for (int pane = 0; pane < kPaneCount; ++pane) {
      const std::string number = PaneNumber(pane);
      names[kPanePicture[pane]] = "Fingering picture, " + number;
      names[kPaneTextBox[pane]] = "Fingering notes, " + number;
      names[kPaneShade[pane]] = "Shade windway, " + number;
      names[kPaneInfoButton[pane]] = "Info, " + number;
      names[kPaneCaret[pane]] = "Trill direction, " + number;
      names[kPaneLabel[pane]] = "Label, " + number;
    }
    return names;
  }();
  return kNames;
}

const std::map<int, std::string>& InfoBoxNames() {
  static const std::map<int, std::string> kNames{
      {kInfoBoxShade, "Shade windway"},
      {kInfoBoxMarker, "Trill direction"},
      {kInfoBoxText, "Info text"},
  };
  return kNames;
}

const std::map<int, std::string>& FindNames() {
  static const std::map<int, std::string> kNames{
      {find::kRecorder, "Recorder: click holes to change them"},
      {find::kNotation, "Notation of the fingering"},
      {find::kStatus, "Search result"},
      {find::kResults, "Matching fingerings"},
  };
  return kNames;
}

const std::map<int, std::string>& TunerNames() {
  static const std::map<int, std::string> kNames{
      {tuner::kNote, "Note heard"},          {tuner::kFrequency, "Frequency"},
      {tuner::kBar, "Tuning meter"},         {tuner::kVerdict, "In tune, flat or sharp"},
      {tuner::kStatus, "Microphone status"},
  };
  return kNames;
}

const std::map<int, std::string>& ChartNames() {
  static const std::map<int, std::string> kNames{
      {chart::kNotes, "Notes of a piece"},
  };
  return kNames;
}

// The pitch radios read "440" and the like inside their group box; alone
// they say too little.
const std::map<int, std::string>& PreferencesNames() {
  // kPitchRadios[i] is named by the pitch at the same index here, so the two orders must agree.
  static const std::map<int, std::string> kNames{
      {prefs::kPitchRadios[0], "Pitch of A 440 Hz"},
      {prefs::kPitchRadios[1], "Pitch of A 442 Hz"},
      {prefs::kPitchRadios[2], "Pitch of A 415 Hz (baroque)"},
      {prefs::kPitchRadios[3], "Pitch of A 466 Hz"},
      {prefs::kPitchRadios[4], "Pitch of A 430 Hz"},
  };
  return kNames;
}

// The piece panel's lists and the labels that show the piece, its part and
// its range (named by their text while they show one).
const std::map<int, std::string>& PieceNames() {
  static const std::map<int, std::string> kNames{
      {piece::kTitle, "Piece title"},          {piece::kParts, "Parts"},
      {piece::kPart, "Part on view"},          {piece::kRange, "Range of the part"},
      {piece::kNotes, "Notes in pitch order"}, {piece::kTrills, "Trills"},
      {piece::kStatus, "Chart export status"},
  };
  return kNames;
}

const std::map<int, std::string>& PracticeNames() {
  static const std::map<int, std::string> kNames{
      {practice::kListText, "Notes of the list"},
      {practice::kPrompt, "Question"},
      {practice::kStaffNoteText, "Asked note"},
      {practice::kRecorder, "Recorder: click holes to change them"},
      {practice::kExpected, "The right fingering"},
      {practice::kAnswerNote, "Note name"},
      {practice::kAnswerOctave, "Octave"},
      {practice::kVerdict, "Verdict"},
      {practice::kResults, "Progress, weakest first"},
      {practice::kStatus, "Practice status"},
  };
  return kNames;
}

// Dialogs without a table get null and are named from caption or kind only.
const std::map<int, std::string>* NamesOf(int templateId) {
  switch (templateId) {
    case kBrowserTemplate:
      return &BrowserNames();
    case kInfoBoxTemplate:
      return &InfoBoxNames();
    case kFindTemplate:
      return &FindNames();
    case kTunerTemplate:
      return &TunerNames();
    case kChartTemplate:
      return &ChartNames();
    case kPreferencesTemplate:
      return &PreferencesNames();
    case kPieceTemplate:
      return &PieceNames();
    case kPracticeTemplate:
      return &PracticeNames();
    default:
      return nullptr;
  }
}

}  // namespace

bool AccessibleNameFollowsText(const DialogTemplate& dialogTemplate,
                               const ControlTemplate& control) {
  if (dialogTemplate.id == kBrowserTemplate)
    return control.id == kNoteCaption || control.id == kInstrumentCaption;
  if (dialogTemplate.id == kPieceTemplate)
    return control.id == piece::kTitle || control.id == piece::kPart || control.id == piece::kRange;
  if (dialogTemplate.id == kPracticeTemplate)
    return control.id == practice::kPrompt || control.id == practice::kVerdict ||
           control.id == practice::kStaffNoteText;
  if (dialogTemplate.id == kTunerTemplate)
    return control.id == tuner::kNote || control.id == tuner::kFrequency ||
           control.id == tuner::kVerdict;
  // Every other dialog, the About box included, has no such controls.
  return false;
}

std::string AccessibleNameOf(const DialogTemplate& dialogTemplate, const ControlTemplate& control) {
  // The control's own template text serves as the caption.
  return AccessibleNameOf(dialogTemplate, control, control.text);
}

std::string AccessibleNameOf(const DialogTemplate& dialogTemplate, const ControlTemplate& control,
                             const std::string& caption) {
  const std::map<int, std::string>* names = NamesOf(dialogTemplate.id);
  // Controls with the shared kStatic id are never looked up, since one table entry could not tell
  // them apart.
  if (names && control.id != kStatic) {
    if (const auto it = names->find(control.id); it != names->end()) return it->second;
  }
  // Any caption with a non-space character wins over the kind-based fallbacks below.
  if (!IsBlank(caption)) return WithoutAccessMarks(caption);
  switch (control.kind) {
    case ControlKind::Picture:
    case ControlKind::Icon:
      // E.g. the About box's icon has bitmapId kAboutIcon and so is named "Program icon".
      if (control.bitmapId == kAboutIcon || control.bitmapId == kMainIcon) return "Program icon";
      // A zero bitmap id gives "Picture"; any other id gives "Colour sample".
      return control.bitmapId != 0 ? "Colour sample" : "Picture";
    case ControlKind::EditBox:
      return "Text";
    default:
      // E.g. a blank static text in the About dialog would be named "About holvinde", the dialog's
      // caption.
      return dialogTemplate.caption;
  }
}

}  // namespace holvinde
