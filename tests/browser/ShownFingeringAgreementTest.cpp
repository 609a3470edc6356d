// The window's panes and the printed chart read what a note shows from one
// model: for a note of references, trills, messages and pictures they must
// list the same fingerings, drawn alike, with the same markers, in the same
// order.

#include <optional>

#include "BrowserFixture.h"
#include "core/charts/ChartContent.h"

namespace holvinde::testing {
namespace {

struct Shown {
  std::vector<PiecePlacement> pieces;  // relative to the picture's origin
  std::string marker;
  bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
  out << "{";
  for (const PiecePlacement& p : shown.pieces) out << p.pieceId << " ";
  return out << "marker '" << shown.marker << "'}";
}

class AgreementTest : public BrowserTest, public ::testing::WithParamInterface<int> {
 protected:
  // Note 5 (A#/Bb) of octave 1, with the slots its references reach.
  void FillNote() {
    const char* kLowTrill = "hc-c-c-c-c-c1c-o-o-o-o-00";
    state.table.Clear();
    state.table.SetCode(310, kLowTrill);
    state.table.SetCode(400, "dc-c-c-c-c-c-c-c-c-o-o-00");
    state.table.SetCode(0, "dc-c-c-c-c-c-c-c-c-c-o-00");
    state.table.SetCode(620, "hc-c-o-c-c-c-c-c-c-c-o-00");
    const std::vector<std::string> codes = {
        "dr110",                                      // the standard: a trill reference
        "dmA message for %%+00",                      //
        "d-0100",                                     // relative reference
        "do-c-o-c-c-c1c-c-o-o-o-10",                  // trill mode 1
        "dlA label",                                  //
        "d=fn100",                                    // note reference
        "hc-c-c-c-c-c-c-c-o-o-o-00",                  // hidden
        "dbmissing.bmp,No picture",                   //
        "dc-c-c-c-c-c1c-o-o-o-o-00",                  // written trill, shown
        "dc-c-c-c-c-o-o-o-o-o-o-00;bmp=nowhere.bmp",  // with a picture suffix
        "d+0120",                                     //
        "dwWide",                                     //
        "dmjoined",                                   //
        "dr199",                                      // unavailable
        "sc-c-c-c-o-o-o-o-o-o-o-00",                  //
        "dc-c-c-o-o-o-o-o-o-o-o-00",                  // page 2 from here
        "d-0200",                                     //
    };
    for (std::size_t i = 0; i < codes.size(); ++i)
      state.table.SetCode(500 + static_cast<int>(i), codes[i]);
    state.note = 5;
    state.octave = 0;
    state.displayTrill = GetParam();
  }

  // What one pane shows as a fingering, or nothing when it shows none.
  std::optional<Shown> PaneFingering(int pane) const {
    Shown shown;
    for (const DrawOp& op : PaneOps(pane))
      if (op.kind == DrawOp::Kind::Bitmap)
        shown.pieces.push_back(
            {op.bitmapId, op.x - kPanePictureOrigin.x, op.y - kPanePictureOrigin.y});
    if (shown.pieces.empty()) return std::nullopt;
    const int caret = kPaneCaret[static_cast<size_t>(pane)];
    if (window.IsVisible(caret)) shown.marker = window.Text(caret);
    return shown;
  }

  // Every fingering the panes show, page after page: the standard, then the
  // alternates in pane order.
  std::vector<Shown> FromThePanes() {
    std::vector<Shown> shown;
    Show();
    if (auto standard = PaneFingering(0)) shown.push_back(*standard);
    for (;;) {
      for (int pane = 1; pane <= kEntriesPerPage; ++pane)
        if (auto fingering = PaneFingering(pane)) shown.push_back(*fingering);
      if (!window.Click(kForward)) break;
      window.PaintIfInvalid();
    }
    return shown;
  }

  std::vector<Shown> FromTheChart() const {
    ChartOptions options;
    options.octave = state.octave;
    std::vector<Shown> shown;
    const std::vector<ChartNote> notes =
        BuildChartContent(state.table, state.naming, state.displayTrill != 0, options);
    for (const ChartFingering& fingering : notes[static_cast<size_t>(state.note)].fingerings)
      shown.push_back({fingering.pieces, fingering.marker});
    return shown;
  }
};

TEST_P(AgreementTest, PanesAndChartListTheSameFingerings) {
  FillNote();
  const std::vector<Shown> panes = FromThePanes();
  EXPECT_EQ(state.pageNumber, 2) << "the note's alternates fill two pages";
  // The standard and ten alternates draw a fingering (the unavailable ones
  // draw the invalid pieces).
  EXPECT_EQ(panes.size(), 11u);
  EXPECT_EQ(FromTheChart(), panes);
}

TEST_P(AgreementTest, ChartNumbersTheFingeringsThePanesDraw) {
  FillNote();
  ChartOptions options;
  const std::vector<ChartNote> notes =
      BuildChartContent(state.table, state.naming, state.displayTrill != 0, options);
  std::vector<std::string> labels;
  for (const ChartFingering& fingering : notes[5].fingerings) labels.push_back(fingering.label);
  EXPECT_EQ(labels,
            (std::vector<std::string>{"S", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  // Texts the panes show in their boxes and labels, expanded the same way.
  Show();
  EXPECT_EQ(window.Text(kPaneTextBox[1]), "A message for A#/Bb");
  EXPECT_EQ(window.Text(kPaneLabel[4]), "A label");
  const std::vector<std::string>& messages = notes[5].messages;
  for (const std::string text : {"A message for A#/Bb", "Wide", "joined"})
    EXPECT_NE(std::find(messages.begin(), messages.end(), text), messages.end()) << text;
  // The label stands among the fingerings, as in the panes.
  ASSERT_EQ(notes[5].labels.size(), 1u);
  EXPECT_EQ(notes[5].labels[0].text, "A label");
  EXPECT_EQ(notes[5].labels[0].before, 3u) << "after S, 1 and 2";
}

INSTANTIATE_TEST_SUITE_P(TrillDisplay, AgreementTest, ::testing::Values(1, 0),
                         [](const auto& info) { return info.param ? "Shown" : "Hidden"; });

}  // namespace
}  // namespace holvinde::testing
