#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "DialogTestSupport.h"
#include "core/data/FingeringFields.h"
#include "core/resources/ResourceIds.h"
#include "ui/browser/LargeRecorder.h"
#include "ui/browser/Panes.h"

namespace holvinde::testing {
namespace {

using namespace ids;
using namespace ids::find;

// Clicks the middle of a place of the large recorder (thumb, holes, bell).
void ClickPlace(HeadlessWindow& w, int place) {
  const Rect r = w.ControlRect(kRecorder);
  const int column = place == kThumb ? 0 : 1;
  const int row = place == kThumb ? 0 : place - 1;
  w.MouseDown(r.x + kLargeRecorderMargin + column * kPieceWidth * kLargeRecorderScale + 30,
              r.y + kLargeRecorderMargin + row * kPieceHeight * kLargeRecorderScale + 25);
}

// The index of the first result row that contains the text, -1 if none.
int RowWith(const HeadlessWindow& w, const std::string& text) {
  const auto& items = w.State(kResults).items;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].find(text) != std::string::npos) return static_cast<int>(i);
  return -1;
}

// The marking frames of a paint.
std::vector<DrawOp> MarkFrames(const std::vector<DrawOp>& ops) {
  std::vector<DrawOp> frames;
  for (const DrawOp& op : ops)
    if (op.kind == DrawOp::Kind::MarkFrame) frames.push_back(op);
  return frames;
}

// The frame around the pane, as the paint draws it.
DrawOp PaneFrame(const HeadlessWindow& w, int pane) {
  const Rect r = PaneMarkRect(w, pane);
  DrawOp op;
  op.kind = DrawOp::Kind::MarkFrame;
  op.x = r.x;
  op.y = r.y;
  op.width = r.width;
  op.height = r.height;
  return op;
}

class FindFingeringTest : public BrowserWithDialogsTest {
 protected:
  // Load External moves the working directory; it is put back.
  void TearDown() override {
    std::filesystem::current_path(startDirectory_);
    BrowserWithDialogsTest::TearDown();
  }
  // Opens the dialog from the menu and runs the script in it.
  void RunFind(HeadlessServices::ModalScript script) {
    services.modalScripts.push_back(std::move(script));
    ASSERT_TRUE(window.MenuCommand(kCmdFindFingering));
    ASSERT_FALSE(services.modalTemplates.empty());
    EXPECT_EQ(services.modalTemplates.back(), kFindTemplate);
  }

 private:
  std::filesystem::path startDirectory_ = std::filesystem::current_path();
};

TEST_F(FindFingeringTest, ClicksCycleEachPlaceAndTheFieldFollows) {
  Start();
  RunFind([](HeadlessWindow& w) {
    // The dialog starts with the standard fingering of the note on view.
    EXPECT_EQ(w.Text(kNotation), "0 123 4567");
    EXPECT_GE(RowWith(w, "    F, octave 1, standard"), 0);
    const struct {
      int place;
      const char* notation;
    } clicks[] = {
        {7, "0 123 456-"},       {7, "0 123 456/"},      {7, "0 123 4567"},  // open, half, closed
        {kThumb, "/ 123 4567"},  {kThumb, "- 123 4567"}, {kThumb, "0 123 4567"},
        {3, "0 12/ 4567"},       {3, "0 12- 4567"},      {3, "0 123 4567"},
        {kBell, "0 123 4567 X"}, {kBell, "0 123 4567"},
    };
    for (const auto& click : clicks) {
      ClickPlace(w, click.place);
      EXPECT_EQ(w.Text(kNotation), click.notation);
    }
    ClickPlace(w, 6);
    ClickPlace(w, 6);  // closed, open, half
    EXPECT_EQ(w.Text(kNotation), "0 123 45/7");
    w.Paint();
    ClickPlace(w, 7);
    EXPECT_EQ(w.Text(kNotation), "0 123 45/-");
    EXPECT_EQ(RowWith(w, "Fingerings:"), 0);
    EXPECT_GE(RowWith(w, "    G#/Ab, octave 1, standard"), 0);
    EXPECT_GE(RowWith(w, "Trill fingerings"), 0);
    EXPECT_GE(RowWith(w,
                      "A#/Bb, octave 1, alternate 1 - trill fingers down: G#/Ab, octave 1  "
                      "(The standard A#/Bb to G#/Ab trill)"),
              0);
    // The picture: nine pieces, three times their size.
    const auto& ops = w.Paint();
    ASSERT_EQ(ops.size(), 9u);
    EXPECT_TRUE(std::all_of(ops.begin(), ops.end(), [](const DrawOp& op) {
      return op.anchorId == kRecorder && op.scale == kLargeRecorderScale;
    }));
    EXPECT_EQ(ops[0].bitmapId, kThumbClosed);
    EXPECT_EQ(ops[6].bitmapId, kDouble6Half);
    EXPECT_EQ(ops[7].bitmapId, kDouble7Open);
    w.Click(kCancel);
  });
  EXPECT_EQ(State().note, 0);  // Close changes nothing in the browser
}

// A trill fingering as the note's standard: the dialog starts with the holes
// a player covers, its trill finger down and unmarked.
TEST_F(FindFingeringTest, StartsWithTheStandardWithoutItsTrillMarks) {
  Write("hvdauto.txt", "Nfn1\r\nF00dc-c-c-c-c-c1c-o-o-o-o-00\r\n");
  Start();
  RunFind([](HeadlessWindow& w) {
    EXPECT_EQ(w.Text(kNotation), "0 123 45/-");
    w.Click(kCancel);
  });
}

TEST_F(FindFingeringTest, TypedNotationDrawsAndSaysWhyItCannotBeRead) {
  Start();
  RunFind([](HeadlessWindow& w) {
    ASSERT_TRUE(w.TypeText(kNotation, "- -2- ----"));
    EXPECT_GE(RowWith(w, "    G, octave 2, standard"), 0);
    EXPECT_EQ(w.Paint()[0].bitmapId, kThumbOpen);
    w.TypeText(kNotation, "0 124");
    EXPECT_EQ(w.Text(kStatus),
              "Cannot read this fingering: hole 3: '4' is not a state of this hole (write '-' "
              "open, '3' closed, '/' partly covered)");
    EXPECT_TRUE(w.State(kResults).items.empty());
    w.TypeText(kNotation, "/ /// //// X");
    EXPECT_EQ(w.Text(kStatus), "No fingering in the set on view matches / /// //// X.");
    w.Click(kCancel);
  });
}

TEST_F(FindFingeringTest, KeysWorkTheHolesOutsideTheField) {
  Start();
  RunFind([](HeadlessWindow& w) {
    EXPECT_FALSE(w.KeyDown('5'));  // the field has the focus: the key types
    w.ClickInto(kResults);
    EXPECT_TRUE(w.KeyDown('5'));
    EXPECT_EQ(w.Text(kNotation), "0 123 4/67");
    EXPECT_TRUE(w.KeyDown('0'));
    EXPECT_TRUE(w.KeyDown('X'));
    EXPECT_EQ(w.Text(kNotation), "/ 123 4/67 X");
    w.KeyDown(keys::kEscape);
  });
}

TEST_F(FindFingeringTest, EnterShowsTheNoteAndSelectsItsPane) {
  Start();
  RunFind([](HeadlessWindow& w) {
    w.TypeText(kNotation, "0 123 45/-");
    w.KeyDown(keys::kReturn);  // from the field into the list
    EXPECT_EQ(w.Focus(), kResults);
    EXPECT_FALSE(w.Ended());
    const int row = RowWith(w, "A#/Bb, octave 1, alternate 1 - trill fingers down");
    ASSERT_GE(row, 0);
    w.SelectListItem(kResults, row);
    w.KeyDown(keys::kReturn);
    EXPECT_TRUE(w.Ended());
  });
  window.Paint();
  EXPECT_EQ(State().octave, 0);
  EXPECT_EQ(State().note, 5);
  EXPECT_EQ(State().pageNumber, 1);
  EXPECT_EQ(window.Focus(), kPaneTextBox[1]);
  EXPECT_TRUE(window.IsChecked(kNoteButtons[5]));
}

TEST_F(FindFingeringTest, AllSetsNameTheirSetAndDoubleClickLoadsIt) {
  for (const char* file : {"normtril.txt", "turntril.txt", "learn.txt", "tamsket.txt"})
    CopyFromDist(file);
  Start();
  RunFind([](HeadlessWindow& w) {
    w.TypeText(kNotation, "0 123 45/-");
    EXPECT_LT(RowWith(w, "[turntril.txt]"), 0);
    w.Click(kAllSets);
    for (const char* set : {"[Built-in]", "[normtril.txt]", "[learn.txt]", "[tamsket.txt]"})
      EXPECT_GE(RowWith(w, set), 0) << set;
    const int row = RowWith(w, "[turntril.txt] A#/Bb, octave 1, alternate 1 - trill fingers down");
    ASSERT_GE(row, 0);
    w.SelectListItem(kResults, row);
    w.DoubleClick(kResults);
  });
  window.Paint();
  EXPECT_EQ(State().quickLoad, 2);
  EXPECT_EQ(State().note, 5);
  EXPECT_EQ(window.Focus(), kPaneTextBox[1]);
}

// learn.txt and german.txt are soprano sets: while the alto is on view their
// rows name the note the soprano shows (its note 0 is C, not F), and the
// chosen row shows that very note.
TEST_F(FindFingeringTest, RowsOfASopranoSetNameTheSopranosNotes) {
  for (const char* file : {"learn.txt", "german.txt", "tamsket.txt"}) CopyFromDist(file);
  Start();
  ASSERT_EQ(State().naming.recorderType, kAlto);
  // While the alto is on view its own set names its note 0 F.
  RunFind([](HeadlessWindow& w) {
    w.TypeText(kNotation, "0 123 4567");
    w.Click(kAllSets);
    EXPECT_GE(RowWith(w, "[Built-in] F, octave 1, standard"), 0);
    w.Click(kCancel);
  });
  const struct {
    const char* row;
    int recorderType;
    const char* caption;
  } cases[] = {
      {"[learn.txt] C, octave 1, standard", kSoprano, "C, octave 1"},
      {"[german.txt] C, octave 1, standard", kSoprano, "C, octave 1"},
      // An alto set with note names of its own reads them.
      {"[tamsket.txt] f1, octave 1, standard", kAlto, "f1, octave 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    RunFind([&c](HeadlessWindow& w) {
      w.TypeText(kNotation, "0 123 4567");
      if (!w.IsChecked(kAllSets)) w.Click(kAllSets);
      EXPECT_LT(RowWith(w, "[learn.txt] F, octave 1"), 0);
      const int row = RowWith(w, c.row);
      ASSERT_GE(row, 0);
      w.SelectListItem(kResults, row);
      w.DoubleClick(kResults);
    });
    window.Paint();
    EXPECT_EQ(State().naming.recorderType, c.recorderType);
    EXPECT_EQ(State().note, 0);
    EXPECT_EQ(State().octave, 0);
    EXPECT_EQ(State().noteCaption, c.caption);
  }
}

// The group titles are rows to read, not to choose.
TEST_F(FindFingeringTest, GroupTitlesCannotBeSelected) {
  Start();
  RunFind([](HeadlessWindow& w) {
    w.TypeText(kNotation, "0 123 45/-");
    const int plain = RowWith(w, "Fingerings:");
    const int trills = RowWith(w, "Trill fingerings");
    ASSERT_EQ(plain, 0);
    ASSERT_GT(trills, 0);
    EXPECT_EQ(w.State(kResults).titles, (std::vector<int>{plain, trills}));
    EXPECT_FALSE(w.SelectListItem(kResults, trills));
    w.SetListSelection(kResults, plain);
    EXPECT_EQ(w.ListSelection(kResults), -1);
    EXPECT_TRUE(w.SelectListItem(kResults, plain + 1));
    w.Click(kCancel);
  });
}

TEST_F(FindFingeringTest, CtrlFOpensItAndF1OpensItsPage) {
  Start();
  services.modalScripts.push_back([](HeadlessWindow& w) {
    EXPECT_TRUE(w.KeyDown(keys::kF1));
    w.Click(kHelp);
    w.Click(kCancel);
  });
  EXPECT_TRUE(window.KeyDown(KeyEvent{'F', false, true}));
  ASSERT_EQ(services.modalTemplates.size(), 1u);
  EXPECT_EQ(services.modalTemplates[0], kFindTemplate);
  ASSERT_EQ(services.openedUrls.size(), 2u);
  EXPECT_EQ(services.openedUrls[0], PageUrl("hidc_findfingering"));
  EXPECT_EQ(State().note, 0);  // F is not taken as the note key
}

// A loaded file whose F has ten alternates: the tenth is on page 2, pane 2.
TEST_F(FindFingeringTest, AResultOnALaterPageShowsThatPage) {
  std::string file = "CTen alternates\nNfn1\n";
  for (int i = 0; i <= 10; ++i) {
    std::string code = "dc-c-c-c-c-c-c-c-c-c-o-00";
    for (int bit = 0; bit < 4; ++bit)
      if ((i >> bit) & 1) code[static_cast<std::size_t>(3 + 2 * bit)] = 'o';
    file += "F" + std::string(i < 10 ? "0" : "") + std::to_string(i) + code + "\n";
  }
  Write("many.txt", file);
  Start();
  services.fileDialogAnswers.push_back((dir / "many.txt").string());
  ASSERT_TRUE(window.MenuCommand(kCmdLoadExternal));
  window.Paint();
  RunFind([](HeadlessWindow& w) {
    w.TypeText(kNotation, "0 1-3 -567");  // i = 10: holes 2 and 4 open
    const int row = RowWith(w, "    F, octave 1, alternate 10");
    ASSERT_GE(row, 0);
    w.SelectListItem(kResults, row);
    w.Click(kOk);
  });
  EXPECT_EQ(MarkFrames(window.Paint()), std::vector<DrawOp>{PaneFrame(window, 2)});
  EXPECT_EQ(State().pageNumber, 2);
  EXPECT_EQ(window.Focus(), kPaneTextBox[2]);
}

// The pane of the found fingering is framed, around its picture and text,
// until the next click anywhere in the window, or until the panes show
// another note or page.
TEST_F(FindFingeringTest, TheFoundPaneIsMarkedUntilTheNextClick) {
  const struct {
    const char* what;
    std::function<bool(HeadlessWindow&)> act;  // false: the window ignored it
  } cases[] = {
      {"a click on the client area", [](HeadlessWindow& w) { return w.MouseDown(2, 2); }},
      {"a click into the message field",
       [](HeadlessWindow& w) { return w.ClickInto(kMessageField); }},
      {"a click on a check box", [](HeadlessWindow& w) { return w.Click(kDisplayTrill); }},
      {"a click on the pane's Info button",
       [](HeadlessWindow& w) { return w.Click(kPaneInfoButton[1]); }},
      {"a note key", [](HeadlessWindow& w) { return w.KeyDown('G'); }},
  };
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    window.Paint();
    EXPECT_TRUE(MarkFrames(window.LastPaint()).empty());
    RunFind([](HeadlessWindow& w) {
      w.TypeText(kNotation, "0 123 45/-");
      const int row = RowWith(w, "    A#/Bb, octave 1, alternate 1");
      ASSERT_GE(row, 0);
      w.SelectListItem(kResults, row);
      w.DoubleClick(kResults);
    });
    const std::vector<DrawOp> marks = MarkFrames(window.Paint());
    ASSERT_EQ(marks, std::vector<DrawOp>{PaneFrame(window, 1)});
    // The frame surrounds the pane's picture and its text box.
    const Rect frame{marks[0].x, marks[0].y, marks[0].width, marks[0].height};
    for (const int id : {kPanePicture[1], kPaneTextBox[1], kPaneLabel[1]}) {
      const Rect r = window.ControlRect(id);
      EXPECT_LT(frame.x + kMarkFrameWidth, r.x);
      EXPECT_LT(frame.y + kMarkFrameWidth, r.y);
      EXPECT_GT(frame.x + frame.width - kMarkFrameWidth, r.x + r.width);
      EXPECT_GT(frame.y + frame.height - kMarkFrameWidth, r.y + r.height);
    }
    // And the pieces of the fingering drawn there, bell included.
    const Rect anchor = window.ControlRect(kPanePicture[1]);
    int pieces = 0;
    for (const DrawOp& op : window.LastPaint()) {
      if (op.kind != DrawOp::Kind::Bitmap || op.anchorId != kPanePicture[1]) continue;
      ++pieces;
      EXPECT_LT(frame.x + kMarkFrameWidth, anchor.x + op.x);
      EXPECT_LT(frame.y + kMarkFrameWidth, anchor.y + op.y);
      EXPECT_GT(frame.x + frame.width - kMarkFrameWidth, anchor.x + op.x + kPieceWidth);
      EXPECT_GT(frame.y + frame.height - kMarkFrameWidth, anchor.y + op.y + kPieceHeight);
    }
    EXPECT_EQ(pieces, 9);
    // A paint for another reason keeps it.
    EXPECT_EQ(MarkFrames(window.Paint()).size(), 1u);
    ASSERT_TRUE(c.act(window));
    EXPECT_TRUE(window.IsInvalid());
    EXPECT_TRUE(MarkFrames(window.Paint()).empty());
    // Gone for good: back on the same note it stays away.
    window.Click(kNoteButtons[5]);
    EXPECT_TRUE(MarkFrames(window.Paint()).empty());
  }
}

}  // namespace
}  // namespace holvinde::testing
