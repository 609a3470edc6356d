/*
 * Checks how fingering codes become picture pieces and how panes, picture files and the staff are
 * drawn, and also maps staff clicks to notes. FingeringPicturePieces is tested on its own and
 * gives one bitmap piece placement per row. The pane tests paint through BrowserTest and pick out
 * the DrawOps anchored to a pane's picture. PictureFileTest writes a header-only bitmap file to a
 * temporary folder, so the picture codes have a real file to find.
 */
#include <filesystem>
#include <fstream>

#include "BrowserFixture.h"
#include "TempFolder.h"
#include "ui/browser/FingeringPicture.h"
#include "ui/browser/PanePictures.h"

namespace holvinde::testing {
namespace {

// Keeps only the bitmap ops, so image files drawn in the same pane are left out.
std::vector<int> PieceIds(const std::vector<DrawOp>& ops) {
  std::vector<int> pieces;
  for (const auto& op : ops)
    if (op.kind == DrawOp::Kind::Bitmap) pieces.push_back(op.bitmapId);
  return pieces;
}

TEST(FingeringPicture, AllClosedButTheBellDrawsTheColumnFromTheThumbDown) {
  // The thumb piece sits at (23, 5) and the rest at x 44, stepping 17 down from y 5. The info-box
  // origin shifts every piece by (3, 5), so the thumb lands at (26, 10) and the bell at (47, 129).
  const auto pieces = FingeringPicturePieces("dc-c-c-c-c-c-c-c-c-c-o-00", kPanePictureOrigin);
  const std::vector<PiecePlacement> expected = {{149, 23, 5},  {154, 44, 5},   {157, 44, 22},
                                                {157, 44, 39}, {154, 44, 56},  {157, 44, 73},
                                                {136, 44, 90}, {131, 44, 107}, {162, 44, 124}};
  EXPECT_EQ(pieces, expected);
  const auto info = FingeringPicturePieces("dc-c-c-c-c-c-c-c-c-c-o-00", kInfoBoxPictureOrigin);
  EXPECT_EQ(info.front(), (PiecePlacement{149, 26, 10}));
  EXPECT_EQ(info.back(), (PiecePlacement{162, 47, 129}));
}

// Code fields: thumb at 1, holes 1-5 at 3..11, hole 6 at 13/15, hole 7 at
// 17/19, bell at 21; each followed by its mark.
struct PieceCase {
  const char* code;
  std::vector<int> pieces;
};

class PieceSelectionTest : public ::testing::TestWithParam<PieceCase> {};

TEST_P(PieceSelectionTest, ChoosesOnePiecePerRow) {
  const auto placements = FingeringPicturePieces(GetParam().code, kPanePictureOrigin);
  std::vector<int> pieces;
  for (const auto& p : placements) pieces.push_back(p.pieceId);
  EXPECT_EQ(pieces, GetParam().pieces);
  // Whatever pieces are chosen, each row after the thumb starts at y 5 and sits 17 below the one
  // before.
  for (size_t row = 1; row < placements.size(); ++row)
    EXPECT_EQ(placements[row].y, 5 + 17 * static_cast<int>(row - 1));
}

// A '1' after a field draws the marked piece of its row, as 150, 155 and 160 replace the closed
// 149, 154 and 157. The letters 'x', 'q' and 'z' draw 167, and so do fields missing from a short
// code such as "dc".
INSTANTIATE_TEST_SUITE_P(
    Fields, PieceSelectionTest,
    ::testing::Values(
        PieceCase{"do-o-o-o-o-o-o-o-o-o-o-00", {148, 153, 158, 158, 153, 158, 138, 133, 162}},
        PieceCase{"dc1c1c1c1c1c1c1c-c-c-c100", {150, 155, 160, 160, 155, 160, 137, 131, 161}},
        PieceCase{"dp1o1c-3-4*c-c-c1c-c1c-00", {151, 153, 157, 156, 159, 157, 168, 169, 161}},
        // Half-covered double holes; o,c is no allowed pair.
        PieceCase{"dc-c-c-c-c-c-c-o-c1o-c-00", {149, 154, 157, 157, 154, 157, 134, 130, 161}},
        PieceCase{"dc-c-c-c-c-c-o-c-o-c-o-00", {149, 154, 157, 157, 154, 157, 167, 167, 162}},
        // Single holes 6 and 7 take one row each.
        PieceCase{"dc-c-c-c-c-c-s-c-s-o-o-00", {149, 154, 157, 157, 154, 157, 157, 182, 162}},
        PieceCase{"dc-c-c-c-c-c-s-c1s-4xo-00", {149, 154, 157, 157, 154, 157, 160, 180, 162}},
        PieceCase{"dc-c-c-c-c-c-s-5-s-c-o-00", {149, 154, 157, 157, 154, 157, 156, 181, 162}},
        PieceCase{"dc-c-c-c-c-c-s-5*s-3-o-00", {149, 154, 157, 157, 154, 157, 163, 183, 162}},
        PieceCase{"dc-c-c-c-c-c-s-o-s-c*o-00", {149, 154, 157, 157, 154, 157, 158, 184, 162}},
        PieceCase{"dx-q-c-c-c-c-c-c-c-c-z-00", {167, 167, 157, 157, 154, 157, 136, 131, 167}},
        PieceCase{"dx-x-x-x-x-x-x-x-x-x-x-00", {167, 167, 167, 167, 167, 167, 167, 167, 167}},
        PieceCase{"dc", {149, 167, 167, 167, 167, 167, 167, 167, 167}}));

class PaneDrawingTest : public BrowserTest {};

TEST_F(PaneDrawingTest, StandardFingeringDrawsItsPiecesAtThePaneOrigin) {
  SetNoteCodes({"dc-c-c-c-c-c-c-c-c-c-o-00"});
  Show();
  const auto ops = PaneOps(0);
  // A standard fingering gives nine bitmap pieces at the places FingeringPicturePieces reports for
  // kPanePictureOrigin, and a plain code shows no caret, info button or shade.
  ASSERT_EQ(ops.size(), 9u);
  EXPECT_EQ(ops[0], (DrawOp{DrawOp::Kind::Bitmap, kPanePicture[0], 23, 5, 149, "", 0, 0}));
  EXPECT_EQ(PieceIds(ops), (std::vector<int>{149, 154, 157, 157, 154, 157, 136, 131, 162}));
  EXPECT_EQ(state.paneSlot[0], 0);
  EXPECT_FALSE(window.IsVisible(kPaneCaret[0]));
  EXPECT_FALSE(window.IsVisible(kPaneInfoButton[0]));
  EXPECT_FALSE(window.IsVisible(kPaneShade[0]));
}

struct TrillCase {
  int displayTrill;
  int hole5Piece;
  const char* marker;  // "" none
};

class TrillDisplayTest : public BrowserTest, public ::testing::WithParamInterface<TrillCase> {};

// Slot 310 (octave 0, note 3, position 10) holds a hidden trill fingering;
// note 5 reaches it with the trill reference "dr110" (two semitones down).
TEST_P(TrillDisplayTest, TrillReferenceDrawsTheTrillFingerAndTheUpMarker) {
  // The hidden fingering at 310 marks hole 5 with '1', and the pane for slot 501 draws it through
  // the reference.
  const TrillCase c = GetParam();
  state.table.Clear();
  state.table.SetCode(310, "hc-c-c-c-c-c1c-o-o-o-o-00");
  state.table.SetCode(501, "dr110");
  state.table.SetText(501, "The standard %%+00 to %%-02 trill");
  state.table.SetShade(501, true);
  state.note = 5;
  state.displayTrill = c.displayTrill;
  Show();
  const auto ops = PaneOps(1);
  ASSERT_EQ(ops.size(), 9u);
  // Hole 5 is row 5, at y 5 + 17 * 4 = 73. With displayTrill 1 it is the marked closed piece 160
  // with a '^' caret; with 0 it is the open piece 158 with no caret.
  EXPECT_EQ(ops[5].bitmapId, c.hole5Piece);
  EXPECT_EQ(ops[5].y, 73);
  EXPECT_EQ(window.IsVisible(kPaneCaret[1]), *c.marker != '\0');
  if (*c.marker) {
    EXPECT_EQ(window.Text(kPaneCaret[1]), c.marker);
  }
  // The pane records the referring slot 501, not the referenced 310, and the info button and shade
  // follow 501.
  EXPECT_EQ(state.paneSlot[1], 501);
  // Info button and shade text come from the slot the pane shows.
  EXPECT_TRUE(window.IsVisible(kPaneInfoButton[1]));
  EXPECT_TRUE(window.IsVisible(kPaneShade[1]));
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, TrillDisplayTest,
                         ::testing::Values(TrillCase{1, 160, "^"}, TrillCase{0, 158, ""}));

TEST_F(PaneDrawingTest, MarkersFollowTheDrawnCode) {
  struct Case {
    const char* code;
    const char* marker;
    bool anyRed;
  };
  // The first of the two closing digits is the trill mode. Marks on a 'p' thumb and on the bell
  // draw none of the counted ids and no caret.
  const Case cases[] = {
      {"do-c-o-c-c-c1c-c-o-o-o-10", "^", true},  // trill mode 1 turns Down into Up
      {"do-c-o-c-c-c1c-c-o-o-o-00", "v", true},
      {"do-c-o-c-c-c1c-c-o-o-o-20", "", true},   // mode 2: no marker
      {"dp1c-c-c-c-c-c-c-c-c-o100", "", false},  // marks on a 'p' thumb and the bell
  };
  for (const auto& c : cases) {
    SetNoteCodes({c.code});
    Show();
    EXPECT_EQ(window.IsVisible(kPaneCaret[0]), *c.marker != '\0') << c.code;
    if (*c.marker) {
      EXPECT_EQ(window.Text(kPaneCaret[0]), c.marker) << c.code;
    }
    const auto pieces = PieceIds(PaneOps(0));
    // The ids counted here are the marked pieces seen in the selection cases.
    const bool red = std::find_if(pieces.begin(), pieces.end(), [](int id) {
                       return id == 150 || id == 155 || id == 160 || id == 159 || id == 163;
                     }) != pieces.end();
    EXPECT_EQ(red, c.anyRed) << c.code;
  }
}

class PictureFileTest : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    dir = folder.FsPath();
    picture = (dir / "pic.bmp").string();
    // A 54-byte header that starts with 'BM' and has a 40-byte info header. Offsets 18 and 22 hold
    // width 30 and height 20, which the image-file op reports back.
    unsigned char header[54] = {'B', 'M'};
    header[14] = 40;
    header[18] = 30;
    header[22] = 20;
    std::ofstream(picture, std::ios::binary).write(reinterpret_cast<char*>(header), sizeof header);
  }
  test::TempFolder folder;
  std::filesystem::path dir;
  std::string picture;
};

TEST_F(PictureFileTest, PictureFileFormsAndFallbacks) {
  const std::string missing = (dir / "missing.bmp").string();
  // Only the existing file is drawn, and its text stays hidden. A missing file or a folder falls
  // back to the text after the comma, and a missing file without text leaves the pane empty.
  SetNoteCodes({"", "db" + picture + ",not shown", "db" + missing + ",Picture missing",
                "db" + missing, "db" + dir.string() + ",A folder is no picture"});
  Show();
  const auto ops = PaneOps(1);
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0], (DrawOp{DrawOp::Kind::ImageFile, kPanePicture[1], 0, 0, 0, picture, 30, 20}));
  EXPECT_FALSE(window.IsVisible(kPaneTextBox[1]));
  EXPECT_EQ(window.Text(kPaneTextBox[2]), "Picture missing");
  EXPECT_TRUE(PaneOps(3).empty());
  EXPECT_FALSE(window.IsVisible(kPaneTextBox[3]));
  EXPECT_EQ(window.Text(kPaneTextBox[4]), "A folder is no picture");
  EXPECT_FALSE(window.IsVisible(kPaneInfoButton[1]));
}

TEST_F(PictureFileTest, PictureSuffixIsDrawnBeneathTheFingering) {
  // A ";bmp=" suffix draws the file first, beneath the nine fingering pieces, so ops[0] is the
  // image and ops[1] the thumb. On a message the suffix adds the image and keeps the text.
  SetNoteCodes({"dc-c-c-c-c-c-c-c-c-c-o-00;bmp=" + picture, "dmtext;bmp=" + picture});
  Show();
  const auto ops = PaneOps(0);
  ASSERT_EQ(ops.size(), 10u);
  EXPECT_EQ(ops[0].kind, DrawOp::Kind::ImageFile);
  EXPECT_EQ(ops[1].bitmapId, 149);
  EXPECT_EQ(PaneOps(1).size(), 1u);
  EXPECT_EQ(window.Text(kPaneTextBox[1]), "text");
}

TEST_F(PictureFileTest, CustomStaffPictureOrItsText) {
  SetNoteCodes({Fingering()});
  // The default staff draws bitmap 145 and keeps the staff text hidden.
  ResetCustomStaff(state);
  Show();
  auto staffOps = [&] {
    std::vector<DrawOp> ops;
    for (const auto& op : window.LastPaint())
      if (op.anchorId == kStaffPicture) ops.push_back(op);
    return ops;
  };
  ASSERT_EQ(staffOps().size(), 1u);
  EXPECT_EQ(staffOps()[0].bitmapId, 145);
  EXPECT_TRUE(window.IsVisible(kStaffPicture));
  EXPECT_FALSE(window.IsVisible(kStaffText));

  // With customStaff 1 and an existing picture, that file is drawn in place of the bitmap.
  state.customStaff = 1;
  state.customStaffPictures[0] = picture;
  window.Paint();
  ASSERT_EQ(staffOps().size(), 1u);
  EXPECT_EQ(staffOps()[0].path, picture);

  // A missing custom picture hides the staff and shows its text in the ReadMe banner, leaving a
  // single space in the staff text box.
  state.customStaffPictures[0] = (dir / "gone.bmp").string();
  state.customStaffTexts[0] = "Descant staff";
  window.Paint();
  EXPECT_TRUE(staffOps().empty());
  EXPECT_FALSE(window.IsVisible(kStaffPicture));
  EXPECT_EQ(window.Text(kReadMeBanner), "Descant staff");
  EXPECT_TRUE(window.IsVisible(kReadMeBanner));
  EXPECT_EQ(window.Text(kStaffText), " ");

  // ResetCustomStaff brings back the default bitmap and hides both texts.
  ResetCustomStaff(state);
  window.Paint();
  EXPECT_EQ(staffOps().size(), 1u);
  EXPECT_FALSE(window.IsVisible(kReadMeBanner));
  EXPECT_FALSE(window.IsVisible(kStaffText));
}

TEST_F(PaneDrawingTest, StaffOfTheTypeAndOctave) {
  SetNoteCodes({Fingering()});
  // Each pair of recorder type and octave picks its own entry of kStaffPictures.
  for (int type = 0; type < 3; ++type) {
    for (int octave = 0; octave < 3; ++octave) {
      state.naming.recorderType = type;
      state.octave = octave;
      Show();
      int drawn = 0;
      for (const auto& op : window.LastPaint())
        if (op.anchorId == kStaffPicture) drawn = op.bitmapId;
      EXPECT_EQ(drawn, kStaffPictures[static_cast<size_t>(type)][static_cast<size_t>(octave)]);
    }
  }
}

TEST(StaffClick, MeasuresMapToNotes) {
  struct Case {
    int x, y, note;
  };
  // The cases probe the edges between notes. Points with x from 154 to 595 and y from 11 to 65
  // fall inside, while x 153 or 596 and y 10 or 66 give -1.
  const Case cases[] = {
      {154, 30, 0},  {191, 30, 0},  {192, 30, 1},  {228, 30, 1},  {229, 11, 2},
      {302, 65, 3},  {303, 30, 4},  {339, 30, 4},  {340, 30, 5},  {413, 30, 6},
      {450, 30, 7},  {487, 30, 8},  {524, 30, 9},  {561, 30, 10}, {562, 30, 11},
      {595, 30, 11}, {153, 30, -1}, {596, 30, -1}, {300, 10, -1}, {300, 66, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(StaffNoteAt(c.x, c.y, false), c.note) << c.x << "," << c.y;
  // With the last argument true, even a point inside the staff gives -1.
  EXPECT_EQ(StaffNoteAt(300, 30, true), -1);
}

}  // namespace
}  // namespace holvinde::testing
