/*
 * Checks how the browser lists a note's entries and fills its panes, all against the headless
 * window of BrowserFixture.h. Each test writes codes into state.table. It then calls
 * BuildVisibleList alone, or Show, which builds the list and paints, and reads back control texts,
 * visibility and widths. Paging is driven both by button clicks, which reach
 * PaneDialog::OnCommand, and by direct PageForward and PageBack calls. The parameterised suites
 * spell out the paging arithmetic and the rules for joining wide messages.
 */
#include "BrowserFixture.h"

namespace holvinde::testing {
namespace {

TEST_F(BrowserTest, ListsOnlyEntriesMarkedShownInPositionOrder) {
  // The 'h' and 'x' codes and the empty position 2 stay out of the list, while the 's' and 'd'
  // codes at positions 3 and 4 are listed in that order. Position 0 is one of the hidden ones, so
  // there is no standard pane.
  SetNoteCodes({"hc-c-c-c-c-c-c-c-c-c-o-00", "hmhidden", "", "smshown", "dmone", "xmtwo"});
  BuildVisibleList(state, window, false);
  EXPECT_FALSE(state.standardVisible);
  EXPECT_EQ(state.visibleCount, 2);
  EXPECT_EQ(state.visibleSlots[0], 3);
  EXPECT_EQ(state.visibleSlots[1], 4);
  // Note 0 of octave 0 is captioned as F in octave 1, and the panel text repeats that caption.
  EXPECT_EQ(state.noteCaption, "F, octave 1");
  EXPECT_EQ(state.panelText, state.noteCaption);
  EXPECT_EQ(window.Text(kReadMeButton), "External ReadMe - View");
}

TEST_F(BrowserTest, BuildsTheListOfTheSelectedOctaveAndNote) {
  state.table.Clear();
  state.table.SetCode(SlotIndexOf(1, 4, 0), Fingering());
  state.table.SetCode(SlotIndexOf(1, 4, 7), Fingering());
  state.note = 4;
  state.octave = 1;
  // The return is 1600 for octave 1, note 4. Position 0 sets standardVisible instead of being
  // counted, so only position 7 counts as visible.
  EXPECT_EQ(BuildVisibleList(state, window, false), 1600);
  EXPECT_TRUE(state.standardVisible);
  EXPECT_EQ(state.visibleCount, 1);
  // Passing true switches to ReadMe mode: the return becomes kReadMeBase and the ReadMe button now
  // offers to hide.
  EXPECT_EQ(BuildVisibleList(state, window, true), kReadMeBase);
  EXPECT_TRUE(state.readMeMode);
  EXPECT_EQ(window.Text(kReadMeButton), "External ReadMe - Hide");
}

struct PagingCase {
  int alternates;
  int pages;
  int panesOnLastPage;
};

class PagingTest : public BrowserTest, public ::testing::WithParamInterface<PagingCase> {};

// Every listed alternate is a message naming its position, so each page's
// panes can be read back.
TEST_P(PagingTest, PagesOfEightWithButtonsEnabledInsideTheList) {
  const PagingCase c = GetParam();
  std::vector<std::string> codes{Fingering()};
  // Position 0 holds a fingering for the standard pane, so the alternates start at position 1 and
  // alternate n reads "entry n".
  for (int i = 1; i <= c.alternates; ++i) codes.push_back("dmentry " + std::to_string(i));
  SetNoteCodes(codes);
  Show();
  for (int page = 1; page <= c.pages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const bool last = page == c.pages;
    // Back is enabled from page 2 on and Forward on every page but the last; the group caption
    // names the page only from page 2 on.
    EXPECT_EQ(window.IsEnabled(kBack), page > 1);
    EXPECT_EQ(window.IsEnabled(kForward), !last);
    EXPECT_EQ(window.Text(kAlternatesGroup),
              page == 1 ? std::string("Alternates") : "Alternates - Page " + std::to_string(page));
    const int shown = last ? c.panesOnLastPage : 8;
    for (int pane = 1; pane <= 8; ++pane) {
      const int box = kPaneTextBox[static_cast<size_t>(pane)];
      EXPECT_EQ(window.IsVisible(box), pane <= shown) << pane;
      if (pane <= shown) {
        // Pane p of page n shows alternate (n - 1) * 8 + p, so pane 1 of page 2 reads "entry 9".
        EXPECT_EQ(window.Text(box), "entry " + std::to_string((page - 1) * 8 + pane));
      }
    }
    if (!last) {
      ASSERT_TRUE(window.Click(kForward));
      // After a Forward click, state.topic holds the "hidc_back" topic with 140.
      EXPECT_EQ(state.topic, (ContextHelpTopic{"hidc_back", 140}));
      // Paints the page the click asked for before the loop checks it.
      window.PaintIfInvalid();
    }
  }
  // On the last page Forward is disabled, so the click is refused and returns false.
  EXPECT_FALSE(window.Click(kForward));
  PageForward(state, window);  // the key path checks the list too
  // A direct PageForward past the end leaves the page number at the last page.
  EXPECT_EQ(state.pageNumber, c.pages);
  // One BACK per page, and no more: a BACK that stops working fails here
  // instead of looping for ever.
  for (int page = c.pages; page > 1; --page) {
    PageBack(state, window);
    ASSERT_EQ(state.pageNumber, page - 1);
  }
  // One more BACK on page 1 keeps the list at its start.
  PageBack(state, window);
  EXPECT_EQ(state.pageOffset, 0);
}

// Eight alternates fill exactly one page and nine put a single pane on page 2. For 99 alternates,
// 12 full pages hold 96, and the remaining 3 go on page 13.
INSTANTIATE_TEST_SUITE_P(Alternates, PagingTest,
                         ::testing::Values(PagingCase{8, 1, 8}, PagingCase{9, 2, 1},
                                           PagingCase{99, 13, 3}));

TEST_F(BrowserTest, FocusLeavesAPagingButtonThatBecomesDisabled) {
  std::vector<std::string> codes{Fingering()};
  // Nine alternates make two pages, so one Forward reaches the last page and disables Forward.
  for (int i = 1; i <= 9; ++i) codes.push_back(Fingering());
  SetNoteCodes(codes);
  Show();
  window.Click(kForward);  // the clicked button has the focus
  window.PaintIfInvalid();
  // Focus moves to Back once Forward is disabled, and to Forward once Back is disabled on
  // returning to page 1.
  EXPECT_EQ(window.Focus(), kBack);
  window.Click(kBack);
  window.PaintIfInvalid();
  EXPECT_EQ(window.Focus(), kForward);
}

struct WideCase {
  const char* name;
  std::vector<std::string> alternates;  // positions 1, 2, ...
  // Per pane 1 to 8: the text box's text ("" hidden) and whether it is wide.
  std::vector<std::pair<std::string, bool>> boxes;
};

class WideMessageTest : public BrowserTest, public ::testing::WithParamInterface<WideCase> {};

TEST_P(WideMessageTest, JoinsAWideMessageWithTheMessageThatFollowsInTheRow) {
  const WideCase& c = GetParam();
  // Position 0 is empty, so no standard pane is shown and the case's alternates start at pane 1.
  std::vector<std::string> codes{""};
  codes.insert(codes.end(), c.alternates.begin(), c.alternates.end());
  SetNoteCodes(codes);
  Show();
  for (size_t i = 0; i < c.boxes.size(); ++i) {
    const int box = kPaneTextBox[i + 1];
    const auto& [text, wide] = c.boxes[i];
    EXPECT_EQ(window.IsVisible(box), !text.empty()) << "pane " << i + 1;
    EXPECT_EQ(window.Text(box), text) << "pane " << i + 1;
    // A joined box spans state.widePaneWidth, which SetUp makes two single panes plus a 10-unit
    // gap.
    EXPECT_EQ(window.ControlRect(box).width, wide ? state.widePaneWidth : state.paneWidth)
        << "pane " << i + 1;
  }
  // A repaint starts again from single widths.
  window.Paint();
  for (size_t i = 0; i < c.boxes.size(); ++i)
    EXPECT_EQ(window.ControlRect(kPaneTextBox[i + 1]).width,
              c.boxes[i].second ? state.widePaneWidth : state.paneWidth);
}

const std::string kF = Fingering();

// A wide message joins only the message right after it, in the same row of four panes. Pane 4 ends
// a row, pane 8 ends a page, and a following fingering or label stops the join. When they join,
// the texts are concatenated and the next pane is hidden. An empty wide part leaves just the
// message, and two empty parts show nothing.
INSTANTIATE_TEST_SUITE_P(
    Rules, WideMessageTest,
    ::testing::Values(
        WideCase{"JoinedInPane2",
                 {"dmone", "dwwide ", "dmjoined", kF},
                 {{"one", false}, {"wide joined", true}, {"", false}, {"", false}}},
        WideCase{"RowEndNeverJoins",
                 {kF, kF, kF, "dwwide", "dmnext"},
                 {{"", false}, {"", false}, {"", false}, {"wide", false}, {"next", false}}},
        WideCase{"FollowedByAFingering",
                 {"dwalone", kF, "dmlater"},
                 {{"alone", false}, {"", false}, {"later", false}}},
        WideCase{"FollowedByALabel",
                 {"dwalone", "dllabel", "dmlater"},
                 {{"alone", false}, {"", false}, {"later", false}}},
        WideCase{"EmptyWideJoinsTheMessage", {"dw", "dmonly"}, {{"only", true}, {"", false}}},
        WideCase{"BothEmptyShowNothing", {"dw", "dm"}, {{"", false}, {"", false}}},
        WideCase{"LastOnPageNotJoinedAcrossPages",
                 {kF, kF, kF, kF, kF, kF, kF, "dwlast", "dmnextpage"},
                 {{"", false},
                  {"", false},
                  {"", false},
                  {"", false},
                  {"", false},
                  {"", false},
                  {"", false},
                  {"last", false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrowserTest, WideMessageInTheStandardPaneIsAPlainMessage) {
  // Position 0 is the standard pane, where a wide code shows as a plain message. Its box keeps its
  // width, and position 1 stays in pane 1 at single width.
  SetNoteCodes({"dwstandard", "dmfirst"});
  const int width = window.ControlRect(kPaneTextBox[0]).width;
  Show();
  EXPECT_EQ(window.Text(kPaneTextBox[0]), "standard");
  EXPECT_EQ(window.Text(kPaneTextBox[1]), "first");
  EXPECT_EQ(window.ControlRect(kPaneTextBox[0]).width, width);
  EXPECT_EQ(window.ControlRect(kPaneTextBox[1]).width, state.paneWidth);
}

TEST_F(BrowserTest, LabelsAndMessagesExpandNotePlaceholders) {
  // %%+NN stands for the note NN semitones above the current one, so with note F, %%+02 gives G
  // and %%+00 gives F.
  SetNoteCodes({"dlTrill to %%+02", "dm%%+00 here"});
  Show();
  EXPECT_TRUE(window.IsVisible(kPaneLabel[0]));
  EXPECT_EQ(window.Text(kPaneLabel[0]), "Trill to G");
  EXPECT_EQ(window.Text(kPaneTextBox[1]), "F here");
}

// A message or label that the code gives shows, even when its expansion is
// empty (a placeholder cut short ends the text); one the code lacks does not.
TEST_F(BrowserTest, GivenTextsShowEvenWhenTheirExpansionIsEmpty) {
  // Position 0 gives the standard label and positions 1 to 3 fill panes 1 to 3. The missing
  // picture at 3 falls back to its text, which is empty after expansion yet still shown. The bare
  // "dm" at 2 hides its box.
  SetNoteCodes({"dl%%+", "dm%%+", "dm", "db" + std::string("no-such.bmp,%%+")});
  Show();
  EXPECT_TRUE(window.IsVisible(kPaneLabel[0]));
  EXPECT_EQ(window.Text(kPaneLabel[0]), "");
  EXPECT_TRUE(window.IsVisible(kPaneTextBox[1]));
  EXPECT_EQ(window.Text(kPaneTextBox[1]), "");
  EXPECT_FALSE(window.IsVisible(kPaneTextBox[2]));
  EXPECT_TRUE(window.IsVisible(kPaneTextBox[3]));
}

TEST_F(BrowserTest, HeadingsCaptionsAndMessageFieldFollowTheSource) {
  // FillBuiltIn supplies the built-in table, and heading 0 is then overwritten to check
  // placeholder expansion in the standard group caption.
  FillBuiltIn(state.table);
  state.table.SetHeading(0, "Std %%+00");
  Show();
  EXPECT_EQ(window.Text(kStandardGroup), "Std F");
  EXPECT_EQ(window.Text(kAlternatesGroup), "Alternates");
  EXPECT_EQ(window.Text(kMessageField), "F, octave 1");
  EXPECT_EQ(window.Text(kNoteCaption), "F, octave 1");
  EXPECT_EQ(window.Text(kNoteButtons[1]), "F#/Gb");

  struct Case {
    int source, builtInView;
    const char* message;
    const char* caption;
  };
  // The message field adds the source and the file caption, in brackets while the built-in set is
  // viewed; the note caption names the source being viewed.
  const Case cases[] = {
      {kSourceAutoload, 0, "F, octave 1 - Autoload: My set", "F, octave 1 (Autoload)"},
      {kSourceAutoload, 1, "F, octave 1 - [Autoload: My set]", "F, octave 1 (BuiltIn)"},
      {kSourceExternal, 0, "F, octave 1 - External: My set", "F, octave 1 (External)"},
      {kSourceExternal, 1, "F, octave 1 - [External: My set]", "F, octave 1 (BuiltIn)"},
  };
  state.fileCaption = "My set";
  for (const auto& c : cases) {
    state.source = c.source;
    state.builtInView = c.builtInView;
    window.Paint();
    EXPECT_EQ(window.Text(kMessageField), c.message);
    EXPECT_EQ(window.Text(kNoteCaption), c.caption);
  }
}

TEST_F(BrowserTest, WaitingMessagesAreShownOnceLoadMessageFirst) {
  SetNoteCodes({});
  Show();
  EXPECT_EQ(window.Text(kMessageField), "No fingerings for this note");
  // Each waiting message is shown on one paint and then gone: the load message first, then the
  // one-shot message, then the note's own message again.
  state.loadMessage = "File loaded OK; no errors detected";
  state.oneShotMessage = "Alto Fingerings";
  window.Paint();
  EXPECT_EQ(window.Text(kMessageField), "File loaded OK; no errors detected");
  window.Paint();
  EXPECT_EQ(window.Text(kMessageField), "Alto Fingerings");
  window.Paint();
  EXPECT_EQ(window.Text(kMessageField), "No fingerings for this note");
}

TEST_F(BrowserTest, ReadMeShowsReadMeHeadingsWithoutStaff) {
  state.table.Clear();
  state.table.SetCode(kReadMeBase, "dmWelcome");
  state.table.SetCode(kReadMeBase + 1, "dmMore");
  // Passing true lists the ReadMe slots from kReadMeBase, so the standard pane shows the first of
  // them.
  BuildVisibleList(state, window, true);
  window.Paint();
  EXPECT_EQ(window.Text(kStandardGroup), "Read Me");
  EXPECT_EQ(window.Text(kAlternatesGroup), "Read Me");
  EXPECT_EQ(window.Text(kPaneTextBox[0]), "Welcome");
  EXPECT_EQ(window.Text(kNoteCaption), "F, octave 1");
  // In ReadMe mode no paint op is anchored to the staff picture.
  for (const auto& op : window.LastPaint()) EXPECT_NE(op.anchorId, kStaffPicture);
}

TEST_F(BrowserTest, InfoIsShownAgainOnlyAfterAnInfoCommand) {
  FillBuiltIn(state.table);
  // A note topic leaves pane 3's info alone. Switching the topic to an info command makes the next
  // paint redisplay exactly that pane through the dialog's callback.
  state.lastInfoPane = 3;
  state.topic = {"hidc_notef", 120};
  Show();
  EXPECT_TRUE(dialog.redisplayed.empty());
  state.topic = {"hidc_info0", 170};
  window.Paint();
  EXPECT_EQ(dialog.redisplayed, std::vector<int>{3});
}

}  // namespace
}  // namespace holvinde::testing
