#include "core/resources/AccessibleNames.h"

#include <map>

#include "core/resources/ResourceIds.h"

namespace holvinde {

namespace {

using namespace ids;

// "&&" is one ampersand; a single '&' marks the access key and is not read.
std::string WithoutAccessMarks(const std::string& caption) {
  std::string out;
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
  return text.find_first_not_of(' ') == std::string::npos;
}

std::string PaneNumber(int pane) {
  return pane == 0 ? "standard fingering" : "alternate " + std::to_string(pane);
}

// Names of the browser's controls that have no caption of their own, or
// whose caption ("Info", "^") says too little.
const std::map<int, std::string>& BrowserNames() {
  static const std::map<int, std::string> kNames = [] {
    std::map<int, std::string> names{
        {kReadMeBanner, "Staff caption"},
        {kStaffText, "Staff note"},
        {kStaffPicture, "Staff"},
        {kNoteCaption, "Note on view"},
        {kMessageField, "Messages and info"},
        {kTextPanel, "Large text panel"},
    };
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

}  // namespace

std::string AccessibleNameOf(const DialogTemplate& dialogTemplate, const ControlTemplate& control) {
  const std::map<int, std::string>* names = dialogTemplate.id == kBrowserTemplate ? &BrowserNames()
                                            : dialogTemplate.id == kInfoBoxTemplate
                                                ? &InfoBoxNames()
                                                : nullptr;
  if (names && control.id != kStatic) {
    if (const auto it = names->find(control.id); it != names->end()) return it->second;
  }
  if (!IsBlank(control.text)) return WithoutAccessMarks(control.text);
  switch (control.kind) {
    case ControlKind::Picture:
    case ControlKind::Icon:
      if (control.bitmapId == kAboutIcon || control.bitmapId == kMainIcon) return "Program icon";
      return control.bitmapId != 0 ? "Colour sample" : "Picture";
    case ControlKind::EditBox:
      return "Text";
    default:
      return dialogTemplate.caption;
  }
}

}  // namespace holvinde
