#include <optional>

#include "BrowserWindowFixture.h"

namespace holvinde::testing {
namespace {

// What the InfoBox showed at one opening.
struct InfoBoxView {
  std::string caption;
  std::string text;
  bool shade = false;
  bool marker = false;
  std::string markerText;
  std::vector<DrawOp> ops;
  int textFontPoints = 0;
};

class InfoTest : public BrowserWindowTest {
 protected:
  // The next InfoBox opening is looked at after its first paint and closed
  // with OK.
  void ExpectInfoBox() {
    services.modalScripts.push_back([this](HeadlessWindow& w) {
      InfoBoxView view;
      view.ops = w.Paint();
      view.caption = w.Template().caption;
      view.text = w.Text(kInfoBoxText);
      view.shade = w.IsVisible(kInfoBoxShade);
      view.marker = w.IsVisible(kInfoBoxMarker);
      view.markerText = w.Text(kInfoBoxMarker);
      view.textFontPoints = w.Template().fontPoints;
      shown = view;
      w.Click(kOk);
    });
  }
  int Openings() const {
    return static_cast<int>(std::count(services.modalTemplates.begin(),
                                       services.modalTemplates.end(), kInfoBoxTemplate));
  }
  // The built-in A#/Bb of octave 1: pane 1 shows the trill reference "dr110"
  // with the text "The standard %%+00 to %%-02 trill".
  void StartOnBuiltInBb() {
    Start();
    W().Click(kNoteButtons[5]);
    W().Paint();
    ASSERT_TRUE(W().IsVisible(kPaneInfoButton[1]));
  }

  std::optional<InfoBoxView> shown;
};

// The piece drawn in a row of the InfoBox's hole column (0 hole 1 .. 7 bell).
int ColumnPiece(const InfoBoxView& view, int row) {
  for (const auto& op : view.ops)
    if (op.anchorId == 0 && op.x == 47 && op.y == 10 + 17 * row) return op.bitmapId;
  return -1;
}

struct ClickCase {
  int singleClick;
  bool doubleClick;
  bool opens;
};

TEST_F(InfoTest, ClickAndDoubleClickOpenTheInfoBoxByTheSingleClickOption) {
  const ClickCase cases[] = {{0, false, false}, {0, true, true}, {1, false, true}, {1, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.singleClick) + (c.doubleClick ? " double" : " single"));
    StartOnBuiltInBb();
    if (c.singleClick) W().MenuCommand(kCmdSingleClickInfoBox);
    if (c.doubleClick)
      W().DoubleClick(kPaneInfoButton[1]);
    else
      W().Click(kPaneInfoButton[1]);
    EXPECT_EQ(Openings() > 0, c.opens);
    EXPECT_EQ(W().Text(kMessageField), "The standard A#/Bb to G#/Ab trill");
    EXPECT_EQ(W().Text(kTextPanel), "The standard A#/Bb to G#/Ab trill");
    EXPECT_EQ(S().panelText, "The standard A#/Bb to G#/Ab trill");
    EXPECT_EQ(S().lastInfoPane, 1);
    EXPECT_EQ(S().topic, MakeTopic("hidc_info0", 170));
    TearDown();
    SetUp();
  }
}

TEST_F(InfoTest, InfoBoxShowsThePanesFingeringWithItsMarkerAndText) {
  StartOnBuiltInBb();
  ExpectInfoBox();
  W().DoubleClick(kPaneInfoButton[1]);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->caption, "InfoBox");
  EXPECT_EQ(shown->textFontPoints, 12);
  EXPECT_EQ(shown->text, "The standard A#/Bb to G#/Ab trill");
  // Slot 310 with hole 5 a trill finger, drawn from (26, 10).
  ASSERT_FALSE(shown->ops.empty());
  EXPECT_EQ(shown->ops[0], (DrawOp{DrawOp::Kind::Bitmap, 0, 26, 10, kThumbClosed, "", 0, 0}));
  EXPECT_EQ(ColumnPiece(*shown, 0), kJointHoleClosed);
  EXPECT_EQ(ColumnPiece(*shown, 4), kHoleTrill);
  EXPECT_EQ(ColumnPiece(*shown, 7), kBellOpen);
  EXPECT_EQ(shown->ops.size(), 9u);
  EXPECT_TRUE(shown->marker);
  EXPECT_EQ(shown->markerText, "^");
  EXPECT_FALSE(shown->shade);
  EXPECT_EQ(services.modalTemplates.back(), kInfoBoxTemplate);

  // Without trill fingers the hole is open and there is no marker.
  W().MenuCommand(kCmdTrillFingers);
  W().Paint();
  shown.reset();
  ExpectInfoBox();
  W().DoubleClick(kPaneInfoButton[1]);
  ASSERT_TRUE(shown);
  EXPECT_EQ(ColumnPiece(*shown, 4), kHoleOpen);
  EXPECT_FALSE(shown->marker);
  // The browser did not change while the InfoBox was open.
  EXPECT_EQ(S().note, 5);
  EXPECT_EQ(S().topic, MakeTopic("hidc_info0", 170));
}

TEST_F(InfoTest, ShadeFlagShowsOnlyForTheFingeringThatHasIt) {
  Write("hvdauto.txt",
        "Nfn1\r\nF00dc-c-c-c-c-c-c-c-c-c-o-00\r\nIShaded\r\nIshade\r\n"
        "F01dc-c-c-c-c-c-c-c-c-o-o-00\r\nIPlain\r\n"
        "F02d=gn100\r\nIBy reference\r\n"
        "Ngn1\r\nF00dc-c-c-c-c-c-c-c-o-o-o-00\r\n");
  Start();
  W().Paint();
  ExpectInfoBox();
  W().DoubleClick(kPaneInfoButton[0]);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->shade);
  EXPECT_EQ(shown->text, "Shaded");

  shown.reset();
  ExpectInfoBox();
  W().DoubleClick(kPaneInfoButton[1]);
  ASSERT_TRUE(shown);
  EXPECT_FALSE(shown->shade);
  EXPECT_EQ(shown->text, "Plain");

  // A note reference shows the fingering it names, as its pane does.
  shown.reset();
  ExpectInfoBox();
  W().DoubleClick(kPaneInfoButton[2]);
  ASSERT_TRUE(shown);
  std::vector<int> pane, box;
  for (const auto& op : W().LastPaint())
    if (op.anchorId == kPanePicture[2]) pane.push_back(op.bitmapId);
  for (const auto& op : shown->ops) box.push_back(op.bitmapId);
  EXPECT_EQ(box, pane);
  EXPECT_EQ(ColumnPiece(*shown, 5), kDouble6Closed);
  EXPECT_EQ(ColumnPiece(*shown, 6), kDouble7Open);
}

TEST_F(InfoTest, EnharmonicsAfterInfoKeepTheTopicAndShowTheTextWithNewNames) {
  StartOnBuiltInBb();
  W().Click(kPaneInfoButton[1]);
  W().MenuCommand(kCmdEnharmonicSharp);
  EXPECT_EQ(S().topic, MakeTopic("hidc_info0", 170));
  W().Paint();
  EXPECT_EQ(W().Text(kMessageField), "The standard A# to G# trill");
  EXPECT_EQ(W().Text(kTextPanel), "The standard A# to G# trill");
  EXPECT_EQ(Openings(), 0);  // the redisplay never opens the InfoBox
  W().Paint();
  EXPECT_EQ(W().Text(kMessageField), "The standard A# to G# trill");

  // Another command ends it.
  W().Click(kNoteButtons[4]);
  W().Paint();
  EXPECT_EQ(W().Text(kMessageField), "A, octave 1");
  EXPECT_EQ(W().Text(kTextPanel), "A, octave 1");
}

TEST_F(InfoTest, RedisplayOpensNothingEvenWithTheSingleClickOption) {
  StartOnBuiltInBb();
  W().MenuCommand(kCmdSingleClickInfoBox);
  W().MenuCommand(kCmdSingleClickInfoBox);
  W().Click(kPaneInfoButton[1]);
  W().MenuCommand(kCmdSingleClickInfoBox);
  W().Paint();
  EXPECT_EQ(Openings(), 0);
}

TEST_F(InfoTest, FocusIntoTextsCopiesThemToThePanel) {
  StartOnBuiltInBb();
  // Clicking into the message field copies the note caption it shows; after
  // an Info button it holds the info text.
  W().ClickInto(kMessageField);
  EXPECT_EQ(W().Text(kTextPanel), "A#/Bb, octave 1");
  W().Click(kPaneInfoButton[2]);
  W().ClickInto(kTextPanel);
  EXPECT_EQ(S().topic, MakeTopic("hidc_largetext", 132));
  EXPECT_EQ(W().Text(kTextPanel), "The standard A#/Bb to A trill; A#/Bb is sharp");
  W().ClickInto(kMessageField);
  EXPECT_EQ(S().panelText, "The standard A#/Bb to A trill; A#/Bb is sharp");
  EXPECT_EQ(S().topic, MakeTopic("messagefield", 540));
}

}  // namespace
}  // namespace holvinde::testing
