/*
 * Drives a dialog through the headless window and services to check the browser window's behaviour
 * without a real screen. ProbeDialog records each event the window hands it and, when painted,
 * draws one bitmap and one image file. The fixture builds services, dialog and window in
 * declaration order and opens the dialog in SetUp. Each test therefore starts with OnInitDialog
 * run once and the dialog members copied into the controls. Tests then act on the window through
 * clicks, keys, menu commands, focus and painting, and read back both the window state and what
 * reached the dialog. The last two tests check the bitmap-header probe and the scripted services
 * on their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "core/resources/MenuTemplate.h"
#include "core/resources/ResourceIds.h"
#include "headless/HeadlessServices.h"
#include "headless/HeadlessWindow.h"
#include "headless/ImageFileProbe.h"
#include "platform/Dialog.h"

namespace holvinde {
namespace {

using namespace ids;

// A dialog on the browser template that records what reaches it.
class ProbeDialog : public Dialog {
 public:
  explicit ProbeDialog(Services& services) : Dialog(kBrowserTemplate, services) {}
  // Counts the call and pushes the members into the controls, so right after Open the window shows
  // Soprano selected, the trill box checked and "hello" in the message field.
  bool OnInitDialog() override {
    ++inits;
    UpdateData(false);
    return true;
  }
  // Radio binds the whole group through its first member, kTypeAlto. The value is the index in
  // group order Alto, Soprano, Bass, so 1 selects Soprano, 2 selects Bass, and -1 means nothing in
  // the group is checked.
  void DoDataExchange(DataExchange& dx) override {
    dx.Radio(kTypeAlto, type);
    dx.Check(kDisplayTrill, trill);
    dx.Text(kMessageField, message);
  }
  void OnCommand(int id) override { commands.push_back(id); }
  void OnDoubleClick(int id) override { doubleClicks.push_back(id); }
  void OnSetFocus(int id) override { focused.push_back(id); }
  void OnPaint(Canvas& canvas) override {
    canvas.DrawBitmap(kPanePicture[0], 23, 5, kThumbClosed);
    // picturePath is never set, so this draw fails and records nothing. pictureLoaded stays false,
    // and the last paint holds only the bitmap operation.
    pictureLoaded = canvas.DrawImageFile(kPanePicture[1], 0, 0, picturePath);
  }
  void OnLButtonDown(int x, int y) override { clicks.push_back({x, y}); }
  // Claims only 'X'; any other key goes on to the window's default handling.
  bool PreTranslateKey(const KeyEvent& key) override { return key.key == 'X'; }
  void OnDestroy() override { ++destroys; }

  // Counters and lists the tests read to see what reached the dialog. type, trill and message
  // start at the values the data exchange test expects to find in the controls.
  int inits = 0, destroys = 0;
  int type = 1;
  bool trill = true;
  std::string message = "hello";
  std::string picturePath;
  bool pictureLoaded = false;
  std::vector<int> commands, doubleClicks, focused;
  std::vector<std::pair<int, int>> clicks;
};

class HeadlessWindowTest : public ::testing::Test {
 protected:
  // Declared first because members are built in declaration order, and both the dialog and the
  // window take these services.
  HeadlessServices services;
  ProbeDialog dialog{services};
  HeadlessWindow window{BrowserTemplate(), services};
  // Opening runs OnInitDialog, so every test begins with inits at 1 and the window marked as
  // needing paint.
  void SetUp() override { window.Open(dialog); }
};

TEST_F(HeadlessWindowTest, OpensWithTemplateControlsAndMenuStates) {
  EXPECT_EQ(dialog.inits, 1);
  EXPECT_EQ(window.Text(kBack), "<<BACK");
  EXPECT_TRUE(window.IsVisible(kPaneTextBox[3]));
  EXPECT_EQ(window.ControlRect(kStaffPicture).x, 153);
  EXPECT_EQ(window.WindowSize(), (Size{782, 460}));
  EXPECT_TRUE(window.IsMenuItemChecked(kCmdTrillFingers));
  EXPECT_TRUE(window.IsMenuItemChecked(kCmdBuiltInView));
  EXPECT_FALSE(window.IsMenuItemEnabled(kCmdBuiltInView));
  EXPECT_TRUE(window.IsMenuItemEnabled(kCmdExit));
  // A freshly opened window needs painting; the paint test relies on this first paint being due.
  EXPECT_TRUE(window.IsInvalid());
}

TEST_F(HeadlessWindowTest, DataExchangeMovesMembersBothWays) {
  EXPECT_TRUE(window.IsChecked(kTypeSoprano));
  EXPECT_FALSE(window.IsChecked(kTypeAlto));
  EXPECT_TRUE(window.IsChecked(kDisplayTrill));
  EXPECT_EQ(window.Text(kMessageField), "hello");
  // Clicking a radio button clears its group mates, and clicking a check box toggles it. The
  // dialog members change only when UpdateData(true) pulls the control states back.
  window.Click(kTypeBass);
  window.Click(kDisplayTrill);
  EXPECT_FALSE(window.IsChecked(kTypeSoprano));
  dialog.UpdateData(true);
  EXPECT_EQ(dialog.type, 2);
  EXPECT_FALSE(dialog.trill);
  // Once no member of the group is checked, the exchange writes -1 into type.
  window.SetChecked(kTypeBass, false);
  dialog.UpdateData(true);
  EXPECT_EQ(dialog.type, -1);
}

TEST_F(HeadlessWindowTest, ClicksReachOnlyUsableControlsAndMenuItems) {
  EXPECT_TRUE(window.Click(kForward));
  // Disabled and hidden controls, and the greyed menu item, refuse the event and never reach
  // OnCommand. That is why the command list below holds only three ids.
  window.Enable(kBack, false);
  EXPECT_FALSE(window.Click(kBack));
  window.Show(kReadMeButton, false);
  EXPECT_FALSE(window.Click(kReadMeButton));
  EXPECT_FALSE(window.MenuCommand(kCmdBuiltInView));
  EXPECT_TRUE(window.MenuCommand(kCmdRefresh));
  // A double click delivers both OnCommand and OnDoubleClick and also moves focus to that control.
  EXPECT_TRUE(window.DoubleClick(kPaneInfoButton[2]));
  EXPECT_EQ(dialog.commands, (std::vector<int>{kForward, kCmdRefresh, kPaneInfoButton[2]}));
  EXPECT_EQ(dialog.doubleClicks, (std::vector<int>{kPaneInfoButton[2]}));
  EXPECT_EQ(window.Focus(), kPaneInfoButton[2]);
}

// As in the real window: an item takes a check mark only when the menu lets
// it carry one; a plain command stays unchecked whatever the program asks.
TEST_F(HeadlessWindowTest, OnlyItemsThatCanCarryACheckMarkTakeOne) {
  // Walks every command item, checks and then unchecks it, and counts the two kinds. 17 plus 27
  // makes 44, the number of commands the menu table test lists.
  int checkable = 0, plain = 0;
  ForEachCommand(BrowserMenu(), [&](const MenuItem& item) {
    window.CheckMenuItem(item.command, true);
    EXPECT_EQ(window.IsMenuItemChecked(item.command), item.Checkable()) << item.text;
    window.CheckMenuItem(item.command, false);
    EXPECT_FALSE(window.IsMenuItemChecked(item.command)) << item.text;
    ++(item.Checkable() ? checkable : plain);
  });
  EXPECT_EQ(checkable, 17);
  EXPECT_EQ(plain, 27);
  // Refresh is a plain command and ignores the request; instrument 2 is a radio item and takes the
  // mark.
  window.CheckMenuItem(kCmdRefresh, true);
  EXPECT_FALSE(window.IsMenuItemChecked(kCmdRefresh));
  window.CheckMenuItem(kInstrumentCommands[2], true);
  EXPECT_TRUE(window.IsMenuItemChecked(kInstrumentCommands[2]));
}

// Which static texts the real window sets over several lines, as the
// template says.
TEST_F(HeadlessWindowTest, RecordsWhichTextsWrap) {
  struct Case {
    int id;
    bool wraps;
  };
  const Case cases[] = {
      {kStaffText, true},     {kPaneLabel[0], true}, {kPaneShade[8], true},
      {kReadMeBanner, false}, {kNoteCaption, false}, {kPaneCaret[0], false},
      {kMessageField, false}, {kTextPanel, false},   {kBack, false},
  };
  // The id is streamed so a failure names the control.
  for (const auto& c : cases) EXPECT_EQ(window.State(c.id).wraps, c.wraps) << c.id;
}

TEST_F(HeadlessWindowTest, TextBoxesReportTheFocusTheyGain) {
  window.ClickInto(kMessageField);
  // The second click lands in the field that already has focus, so it is reported once. kBack is a
  // push button and gains focus without a report.
  window.ClickInto(kMessageField);
  window.SetFocus(kPaneTextBox[4]);
  window.SetFocus(kBack);
  EXPECT_EQ(dialog.focused, (std::vector<int>{kMessageField, kPaneTextBox[4]}));
}

TEST_F(HeadlessWindowTest, KeysGoToTheDialogFirstThenTheDialogDefaults) {
  // PreTranslateKey claims 'X', so KeyDown returns true; nothing handles 'Q'.
  EXPECT_TRUE(window.KeyDown('X'));
  EXPECT_FALSE(window.KeyDown('Q'));
  EXPECT_FALSE(window.Ended());
  EXPECT_TRUE(window.KeyDown(keys::kReturn));  // default OnOK ends the dialog
  EXPECT_TRUE(window.Ended());
  EXPECT_EQ(window.Result(), kResultOk);
  // Ending the dialog runs OnDestroy once and detaches the dialog, after which the window refuses
  // clicks.
  EXPECT_EQ(dialog.destroys, 1);
  EXPECT_FALSE(dialog.HasWindow());
  EXPECT_FALSE(window.Click(kForward));
}

TEST_F(HeadlessWindowTest, CloseBoxCancels) {
  // The close box ends the dialog with the cancel result rather than OK.
  window.Close();
  EXPECT_TRUE(window.Ended());
  EXPECT_EQ(window.Result(), kResultCancel);
}

TEST_F(HeadlessWindowTest, PaintRecordsDrawingOperationsOnlyWhenAskedFor) {
  // The coordinates reach OnLButtonDown unchanged.
  window.MouseDown(300, 20);
  EXPECT_EQ(dialog.clicks, (std::vector<std::pair<int, int>>{{300, 20}}));
  // Painting clears the invalid mark, so a second call has nothing to do until Invalidate marks
  // the window again.
  EXPECT_TRUE(window.PaintIfInvalid());
  EXPECT_FALSE(window.PaintIfInvalid());
  ASSERT_EQ(window.LastPaint().size(), 1u);
  const DrawOp& op = window.LastPaint()[0];
  EXPECT_EQ(op.kind, DrawOp::Kind::Bitmap);
  EXPECT_EQ(op.anchorId, kPanePicture[0]);
  EXPECT_EQ(op.bitmapId, kThumbClosed);
  EXPECT_FALSE(dialog.pictureLoaded);
  window.Invalidate();
  EXPECT_TRUE(window.PaintIfInvalid());
  EXPECT_EQ(window.PaintCount(), 2);
}

// Writes only the 54 bytes of BMP file header and info header, with no pixel data. It sets 'BM',
// the info header size 40 at offset 14, the width at 18 and the height at 22; every other byte
// stays zero.
void WriteBitmapHeader(const std::string& path, int width, int height) {
  unsigned char header[54] = {'B', 'M'};
  auto put32 = [&](int at, int value) {
    // Little-endian, least significant byte first, so a width of 40 is written as the bytes 40, 0,
    // 0, 0.
    for (int i = 0; i < 4; ++i)
      header[at + i] = static_cast<unsigned char>((value >> (8 * i)) & 0xFF);
  };
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
}

TEST(ImageFileProbe, ReadsBitmapSizesAndRefusesEverythingElse) {
  const test::TempFolder folder;
  const auto dir = folder.FsPath();
  WriteBitmapHeader((dir / "up.bmp").string(), 40, 30);
  // A negative height marks a top-down bitmap; the probe reports the size as positive, 12 by 7.
  WriteBitmapHeader((dir / "down.bmp").string(), 12, -7);
  // Has the bmp extension but no BM header, so it is refused by its content, not its name.
  std::ofstream((dir / "text.bmp").string()) << "not a bitmap at all, just some text";
  EXPECT_EQ(ProbeBitmapFile((dir / "up.bmp").string()), (Size{40, 30}));
  EXPECT_EQ(ProbeBitmapFile((dir / "down.bmp").string()), (Size{12, 7}));
  EXPECT_FALSE(ProbeBitmapFile((dir / "text.bmp").string()));
  EXPECT_FALSE(ProbeBitmapFile((dir / "missing.bmp").string()));
  EXPECT_FALSE(ProbeBitmapFile(dir.string()));  // a folder is no picture
  EXPECT_FALSE(ProbeBitmapFile(""));
}

TEST(HeadlessServices, RecordsMessagesAndAnswersFileDialogsFromTheScript) {
  HeadlessServices services;
  // One scripted answer: the first file dialog returns it, and the second finds the script empty
  // and returns nullopt. Both calls are still recorded.
  services.fileDialogAnswers.push_back(std::string("/tmp/a.txt"));
  // The headless message box records the message and returns 1 without waiting for a user.
  EXPECT_EQ(services.MessageBox(nullptr, "text", "title", MessageBoxIcon::Warning), 1);
  EXPECT_EQ(services.OpenFileDialog(nullptr, {"txt", "*.txt", "", false}), "/tmp/a.txt");
  EXPECT_EQ(services.OpenFileDialog(nullptr, {}), std::nullopt);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "title");
  EXPECT_EQ(services.fileDialogs.size(), 2u);
}

}  // namespace
}  // namespace holvinde
