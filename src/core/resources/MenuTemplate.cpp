#include "core/resources/MenuTemplate.h"

#include "core/resources/ResourceIds.h"

namespace holvinde {

namespace {

MenuItem Command(std::string text, int command, bool checked = false, bool greyed = false) {
  return MenuItem{std::move(text), command, false, checked, greyed, {}};
}

MenuItem Separator() {
  return MenuItem{"", 0, true, false, false, {}};
}

MenuItem Popup(std::string text, std::vector<MenuItem> items) {
  return MenuItem{std::move(text), 0, false, false, false, std::move(items)};
}

// View > Instrument: the recorder sizes; the window greys those of the other
// fingering systems.
MenuItem InstrumentMenu() {
  using namespace ids;
  return Popup(
      "&Instrument",
      {Command("Sop&ranino", kInstrumentCommands[0]), Command("&Alto", kInstrumentCommands[1]),
       Command("&Soprano", kInstrumentCommands[2]), Command("&Tenor", kInstrumentCommands[3]),
       Command("&Bass", kInstrumentCommands[4])});
}

std::vector<MenuItem> MakeBrowserMenu() {
  using namespace ids;
  return {
      Popup("&File",
            {Command("&Load External...", kCmdLoadExternal),
             Command("Load &Normtril.txt (Trills)", kCmdLoadNormtril),
             Command("Load &Turntril.txt (Turned Trills)", kCmdLoadTurntril),
             Command("Load L&earn.txt (Beginner)", kCmdLoadLearn),
             Command("Load &Tamsket.txt (Beginner2)", kCmdLoadTamsket),
             Command("Load &German.txt (German fingering)", kCmdLoadGerman), Separator(),
             Command("&Save Built-in...", kCmdSaveBuiltIn), Command("&Report...", kCmdReport),
             Command("Export &Chart...", kCmdExportChart),
             Command("&Preferences...", kCmdPreferences), Separator(), Command("E&xit", kCmdExit)}),
      Popup(
          "&View",
          {Command("&Trill Fingers", kCmdTrillFingers, true),
           Command("&SingleClick InfoBox", kCmdSingleClickInfoBox),
           Command("&Large text panel", kCmdLargeTextPanel), Command("&Refresh (F5)", kCmdRefresh),
           Command("&Find Fingering...\tCtrl+F", kCmdFindFingering),
           Command("&Built-in Fingerings (Alternates)", kCmdBuiltInView, true, true), Separator(),
           Popup("&Zoom", {Command("&100 %", kCmdZoom100, true), Command("1&25 %", kCmdZoom125),
                           Command("1&50 %", kCmdZoom150), Command("&200 %", kCmdZoom200),
                           Separator(), Command("Zoom &In\tCtrl++", kCmdZoomIn),
                           Command("Zoom &Out\tCtrl+-", kCmdZoomOut),
                           Command("&Actual Size\tCtrl+0", kCmdZoomReset)}),
           InstrumentMenu(), Command("&Play Note (P)", kCmdPlayNote),
           Command("T&uner...", kCmdTuner)}),
      Popup("&Enharmonics",
            {Command("&Full", kCmdEnharmonicFull), Command("&Normal", kCmdEnharmonicNormal),
             Command("F&lat", kCmdEnharmonicFlat), Command("&Sharp", kCmdEnharmonicSharp)}),
      Popup("&Help",
            {Command("&Help Contents", kCmdHelpContents), Command("Help &Index", kCmdHelpIndex),
             Separator(), Command("&About", kCmdAbout)}),
  };
}

}  // namespace

const std::vector<MenuItem>& BrowserMenu() {
  static const std::vector<MenuItem> kMenu = MakeBrowserMenu();
  return kMenu;
}

const std::vector<MenuItem>* FindMenu(int menuId) {
  return menuId == ids::kBrowserMenu ? &BrowserMenu() : nullptr;
}

}  // namespace holvinde
