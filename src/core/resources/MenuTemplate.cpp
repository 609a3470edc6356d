/*
 * Builds the browser's menu bar as a tree of MenuItem values. Small helpers fill each item's
 * fields for one kind of item, and InstrumentMenu and RecentPiecesMenu build two popups.
 * MakeBrowserMenu joins the four top-level popups File, View, Enharmonics and Help. BrowserMenu
 * builds the tree once, on its first call, and hands out that same vector afterwards, while
 * FindMenu maps a menu id to it.
 */
#include "core/resources/MenuTemplate.h"

#include "core/resources/ResourceIds.h"

namespace holvinde {

namespace {

// A plain command: its check kind is None, so MenuItem::Checkable is false, and it has no
// sub-items, so ForEachCommand visits it.
MenuItem Command(std::string text, int command) {
  return MenuItem{std::move(text), command, false, false, false, MenuCheck::None, {}, {}};
}

// A setting or one of a set that shows its check box in both states.
MenuItem Checkable(std::string text, int command, bool checked = false, bool greyed = false) {
  return MenuItem{std::move(text), command, false, checked, greyed, MenuCheck::Box, {}, {}};
}

// One of an exclusive set: the items of one popup made with Choice.
MenuItem Choice(std::string text, int command, bool checked = false) {
  return MenuItem{std::move(text), command, false, checked, false, MenuCheck::Radio, {}, {}};
}

// A command whose caption names its key.
MenuItem KeyedCommand(std::string text, int command, std::string key) {
  // The key only fills the last field; the caption must already name it in parentheses, as
  // "&Refresh (F5)" does.
  return MenuItem{std::move(text), command,         false, false,
                  false,           MenuCheck::None, {},    std::move(key)};
}

// Empty text and command 0; ForEachCommand skips it because separator is true.
MenuItem Separator() {
  return MenuItem{"", 0, true, false, false, MenuCheck::None, {}, {}};
}

// The command stays 0; having items makes ForEachCommand descend into it instead of visiting it.
MenuItem Popup(std::string text, std::vector<MenuItem> items) {
  return MenuItem{std::move(text), 0, false, false, false, MenuCheck::None, std::move(items), {}};
}

// View > Instrument: the recorder sizes, the one sounding checked; the window
// greys those of the other fingering systems.
MenuItem InstrumentMenu() {
  using namespace ids;
  // The five choices take kInstrumentCommands in index order, Sopranino at 0 up to Bass at 4, and
  // none starts checked here.
  return Popup("&Instrument",
               {Choice("Sop&ranino", kInstrumentCommands[0]),
                Choice("&Alto", kInstrumentCommands[1]), Choice("&Soprano", kInstrumentCommands[2]),
                Choice("&Tenor", kInstrumentCommands[3]), Choice("&Bass", kInstrumentCommands[4])});
}

// File > Open Recent Piece: four places the window fills with the scores
// opened last and hides while unused; the first says when there are none.
MenuItem RecentPiecesMenu() {
  using namespace ids;
  std::vector<MenuItem> items;
  // One item per recent-piece command, captioned with its position: i = 0 gives "&1" for
  // kCmdRecentPieces[0], and i = 3 gives "&4".
  for (std::size_t i = 0; i < kCmdRecentPieces.size(); ++i)
    items.push_back(Command("&" + std::to_string(i + 1), kCmdRecentPieces[i]));
  return Popup("&Open Recent Piece", std::move(items));
}

// Top-level popups in bar order. Trill Fingers, the Built-in view (also greyed) and Zoom 100 %
// start checked. Key names after a tab go to the key column, while Refresh names F5 in its caption
// and carries it as its key.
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
             Command("Export &Chart...", kCmdExportChart), Command("Open P&iece...", kCmdOpenPiece),
             RecentPiecesMenu(), Command("&Preferences...", kCmdPreferences), Separator(),
             Command("E&xit", kCmdExit)}),
      Popup(
          "&View",
          {Checkable("&Trill Fingers", kCmdTrillFingers, true),
           Checkable("&SingleClick InfoBox", kCmdSingleClickInfoBox),
           Checkable("&Large text panel", kCmdLargeTextPanel),
           KeyedCommand("&Refresh (F5)", kCmdRefresh, "F5"),
           Command("&Find Fingering...\tCtrl+F", kCmdFindFingering),
           Checkable("&Built-in Fingerings (Alternates)", kCmdBuiltInView, true, true), Separator(),
           Popup("&Zoom", {Choice("&100 %", kCmdZoom100, true), Choice("1&25 %", kCmdZoom125),
                           Choice("1&50 %", kCmdZoom150), Choice("&200 %", kCmdZoom200),
                           Separator(), Command("Zoom &In\tCtrl++", kCmdZoomIn),
                           Command("Zoom &Out\tCtrl+-", kCmdZoomOut),
                           Command("&Actual Size\tCtrl+0", kCmdZoomReset)}),
           InstrumentMenu(), Command("&Play Note\tP", kCmdPlayNote),
           Command("T&uner...", kCmdTuner), Command("Pr&actice...\tCtrl+T", kCmdPractice)}),
      Popup("&Enharmonics",
            {Checkable("&Full", kCmdEnharmonicFull), Checkable("&Normal", kCmdEnharmonicNormal),
             Checkable("F&lat", kCmdEnharmonicFlat), Checkable("&Sharp", kCmdEnharmonicSharp)}),
      Popup("&Help",
            {Command("&Help Contents", kCmdHelpContents), Command("Help &Index", kCmdHelpIndex),
             Separator(), Command("&About", kCmdAbout)}),
  };
}

}  // namespace

// A function-local static, built on the first call; every caller gets the same vector.
const std::vector<MenuItem>& BrowserMenu() {
  static const std::vector<MenuItem> kMenu = MakeBrowserMenu();
  return kMenu;
}

// Only kBrowserMenu has a bar; any other id gives nullptr, so callers must check before using the
// result.
const std::vector<MenuItem>* FindMenu(int menuId) {
  return menuId == ids::kBrowserMenu ? &BrowserMenu() : nullptr;
}

}  // namespace holvinde
