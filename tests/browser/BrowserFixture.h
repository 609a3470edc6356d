#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/BuiltInFingerings.h"
#include "core/resources/ResourceIds.h"
#include "headless/HeadlessServices.h"
#include "headless/HeadlessWindow.h"
#include "platform/Dialog.h"
#include "ui/browser/BrowserState.h"
#include "ui/browser/Panes.h"

namespace holvinde::testing {

using namespace ids;

// A dialog that paints the browser's panes from a state, so the browser
// operations run against a headless window made from template 102.
class PaneDialog : public Dialog {
 public:
  PaneDialog(Services& services, BrowserState& state)
      : Dialog(kBrowserTemplate, services), state_(state) {}
  void OnPaint(Canvas& canvas) override {
    FillPanes(state_, Wnd(), canvas, [this](int pane) { redisplayed.push_back(pane); });
  }
  // The paging buttons, as the browser window routes them.
  void OnCommand(int id) override {
    if (id == kBack) PageBack(state_, Wnd());
    if (id == kForward) PageForward(state_, Wnd());
  }
  std::vector<int> redisplayed;

 private:
  BrowserState& state_;
};

class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.Open(dialog);
    state.note = 0;
    state.octave = 0;
    state.displayTrill = 1;
    state.paneWidth = window.ControlRect(kPaneTextBox[1]).width;
    state.paneHeight = window.ControlRect(kPaneTextBox[1]).height;
    state.widePaneWidth = 2 * state.paneWidth + 10;
    SelectNoteNames(state.naming, state.octave);
  }

  // Writes codes at positions 0, 1, 2 ... of note 0, octave 0 (an empty
  // string leaves the position empty).
  void SetNoteCodes(const std::vector<std::string>& codes) {
    state.table.Clear();
    for (size_t i = 0; i < codes.size(); ++i) state.table.SetCode(static_cast<int>(i), codes[i]);
  }

  const std::vector<DrawOp>& Show() {
    BuildVisibleList(state, window, false);
    return window.Paint();
  }

  // The bitmaps drawn at one pane's picture, in drawing order.
  std::vector<DrawOp> PaneOps(int pane) const {
    std::vector<DrawOp> ops;
    for (const auto& op : window.LastPaint())
      if (op.anchorId == kPanePicture[static_cast<size_t>(pane)]) ops.push_back(op);
    return ops;
  }

  HeadlessServices services;
  BrowserState state;
  PaneDialog dialog{services, state};
  HeadlessWindow window{BrowserTemplate(), services};
};

inline std::string Fingering(char kind = 'c') {
  std::string code = "dc-c-c-c-c-c-c-c-c-c-o-00";
  code[1] = kind;
  return code;
}

}  // namespace holvinde::testing
