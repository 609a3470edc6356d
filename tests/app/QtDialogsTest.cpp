/*
 * Drives each dialog through a real QtWindow built from its template, with RecordingQtServices
 * standing in for the desktop so that help URLs and message boxes are recorded rather than opened.
 * Each test builds the dialog over the services, opens it in the window, shows the window and lets
 * posted events run before it checks widgets found by control id. Clicks and keys go through
 * QTest, so the window's own wiring carries them to the dialog, whose Options, Values or result
 * the test then reads back. Screenshots are saved to the screenshot directory along the way.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "QtControlAccess.h"
#include "TempFolder.h"
#include "core/resources/Bitmap.h"
#include "core/resources/ResourceIds.h"
#include "qt/QtServices.h"
#include "qt/QtWindow.h"
#include "ui/app/CFingeringDlg.h"
#include "ui/dialogs/CAboutDlg.h"
#include "ui/dialogs/CChartDlg.h"
#include "ui/dialogs/CPreferencesDlg.h"
#include "ui/dialogs/CReportDlg.h"

namespace holvinde {
namespace {

namespace rep = ids::report;

// The Qt services with the desktop and message boxes recorded instead of
// shown, so the tests never wait for a user or start a web browser.
class RecordingQtServices : public QtServices {
 public:
  void OpenUrl(const std::string& url) override { urls.push_back(url); }
  // Always answers kResultOk, so any code that branches on the reply takes the OK path. It records
  // the text and whether the watched widget was visible at that moment; with no watched widget
  // that entry is false.
  int MessageBox(Dialog* /*owner*/, const std::string& text, const std::string& /*title*/,
                 MessageBoxIcon /*icon*/) override {
    messages.push_back(text);
    windowVisibleAtBox.push_back(watched != nullptr && watched->isVisible());
    return kResultOk;
  }
  std::vector<std::string> urls;
  std::vector<std::string> messages;
  std::vector<bool> windowVisibleAtBox;
  // Not owned: set it to the window before opening, and back to null before that window is
  // destroyed, so no later box reads a dead widget.
  const QWidget* watched = nullptr;
};

// A key press goes to the widget with the focus, as a real one would.
void PressKey(QtWindow& window, Qt::Key key) {
  // With nothing in the window focused, the key goes to the window itself so its handlers still
  // see it.
  QWidget* focused = window.focusWidget();
  QTest::keyClick(focused ? focused : &window, key);
}

// Creates the screenshot directory if needed and returns the image so a caller can also test its
// pixels.
QImage Screenshot(QWidget& widget, const char* name) {
  const QImage image = widget.grab().toImage();
  QDir().mkpath(HOLVINDE_SCREENSHOT_DIR);
  image.save(QString(HOLVINDE_SCREENSHOT_DIR) + "/" + name);
  return image;
}

// The bitmap labels of a window, in template order.
std::vector<QLabel*> PictureLabels(const QtWindow& window) {
  // Only labels that carry a pixmap count; text labels are skipped.
  std::vector<QLabel*> labels;
  for (QLabel* label : window.Client()->findChildren<QLabel*>())
    if (!label->pixmap().isNull()) labels.push_back(label);
  return labels;
}

TEST(QtDialogs, CreateReportShowsItsOptionsSamplesAndRules) {
  RecordingQtServices services;
  CReportDlg dialog(services);
  dialog.SetProgramDirectory("/opt/holvinde/");
  QtWindow window(ReportTemplate());
  window.Open(dialog);
  window.show();
  ProcessEvents();
  EXPECT_EQ(window.windowTitle(), "Create Report");
  EXPECT_TRUE(Find<QRadioButton>(window, rep::kCurrentNote)->isChecked());
  EXPECT_TRUE(Find<QRadioButton>(window, rep::kTextReport)->isChecked());
  EXPECT_TRUE(Find<QCheckBox>(window, rep::kIncludeText)->isChecked());
  EXPECT_TRUE(Find<QCheckBox>(window, rep::kReformatLongLines)->isEnabled());
  // With a text report chosen, black and white is not offered.
  EXPECT_FALSE(Find<QRadioButton>(window, rep::kBlackWhite)->isEnabled());

  Screenshot(window, "create-report-first-use.png");

  // The five samples stand beside their radios, in the scheme's colours.
  const auto labels = PictureLabels(window);
  ASSERT_EQ(labels.size(), 5u);
  const int rows[5] = {rep::kCyanRed, rep::kCyanMaroon, rep::kGrayRed, rep::kGrayMaroon,
                       rep::kBlackWhite};
  const QRgb bodies[5] = {qRgb(0, 128, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
                          qRgb(128, 128, 128), qRgb(0, 0, 0)};
  for (int i = 0; i < 5; ++i) {
    QRadioButton* radio = Find<QRadioButton>(window, rows[i]);
    // Each sample has a fixed 99x15 size at x 279 and sits within 2 pixels of its radio's top.
    EXPECT_EQ(labels[i]->size(), QSize(99, 15));
    EXPECT_EQ(labels[i]->x(), 279);
    EXPECT_LE(std::abs(labels[i]->y() - radio->y()), 2) << i;
    const QImage sample = labels[i]->pixmap().toImage();
    bool hasBody = false;
    // Masking with 0xFFFFFF drops the alpha byte, so a pixel matches on RGB alone whatever its
    // opacity.
    for (int y = 0; y < sample.height(); ++y)
      for (int x = 0; x < sample.width(); ++x)
        hasBody = hasBody || (sample.pixel(x, y) & 0xFFFFFF) == (bodies[i] & 0xFFFFFF);
    EXPECT_TRUE(hasBody) << i;
  }

  // A click on "Wordprocessor Report (.rtf)" turns the rules over.
  QTest::mouseClick(Find<QRadioButton>(window, rep::kWordprocessorReport), Qt::LeftButton);
  // The rtf choice forces line reformatting on and locks it, and it enables black and white.
  EXPECT_FALSE(Find<QCheckBox>(window, rep::kReformatLongLines)->isEnabled());
  EXPECT_TRUE(Find<QCheckBox>(window, rep::kReformatLongLines)->isChecked());
  EXPECT_TRUE(Find<QRadioButton>(window, rep::kBlackWhite)->isEnabled());
  QTest::mouseClick(Find<QRadioButton>(window, rep::kGrayRed), Qt::LeftButton);
  // The option changes at the click, before OK; gray-red is expected as 2, its place counting from
  // zero in the rows order above.
  EXPECT_EQ(dialog.Options().recorderColor, 2);
  EXPECT_FALSE(Find<QRadioButton>(window, rep::kCyanRed)->isChecked());
  ProcessEvents();
  Screenshot(window, "create-report.png");

  // F1 and Help open the report page.
  PressKey(window, Qt::Key_F1);
  // F1 and Help each record the same page, so two equal entries are expected, and neither closes
  // the dialog.
  QTest::mouseClick(Find<QPushButton>(window, rep::kHelp), Qt::LeftButton);
  EXPECT_EQ(services.urls,
            (std::vector<std::string>{"file:///opt/holvinde/helphtml/hidc_report.htm",
                                      "file:///opt/holvinde/helphtml/hidc_report.htm"}));
  EXPECT_TRUE(window.isVisible());
}

TEST(QtDialogs, ExportChartShowsItsChoicesAndKeepsClicks) {
  namespace cd = ids::chart;
  RecordingQtServices services;
  CChartDlg dialog(services);
  dialog.SetProgramDirectory("/opt/holvinde/");
  QtWindow window(ChartTemplate());
  window.Open(dialog);
  window.show();
  ProcessEvents();
  EXPECT_EQ(window.windowTitle(), "Export Chart");
  EXPECT_TRUE(Find<QRadioButton>(window, cd::kOctave)->isChecked());
  EXPECT_TRUE(Find<QCheckBox>(window, cd::kAlternates)->isChecked());
  EXPECT_TRUE(Find<QCheckBox>(window, cd::kTexts)->isChecked());
  EXPECT_TRUE(Find<QRadioButton>(window, cd::kWindowColors)->isChecked());
  // Every radio's and check box's caption fits its box.
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
    if (qobject_cast<QPushButton*>(button) == nullptr) {
      // Push buttons are skipped; a 2-pixel slack allows for rounding between the size hint and
      // the laid-out width.
      EXPECT_LE(button->sizeHint().width(), button->width() + 2) << button->text().toStdString();
    }

  QTest::mouseClick(Find<QRadioButton>(window, cd::kOverview), Qt::LeftButton);
  QTest::mouseClick(Find<QCheckBox>(window, cd::kTexts), Qt::LeftButton);
  QTest::mouseClick(Find<QRadioButton>(window, cd::kBlackWhite), Qt::LeftButton);
  QTest::mouseClick(Find<QRadioButton>(window, cd::kLetter), Qt::LeftButton);
  // Every click is in Options at once, without pressing OK.
  EXPECT_EQ(dialog.Options().scope, kChartOverview);
  EXPECT_FALSE(dialog.Options().includeText);
  EXPECT_EQ(dialog.Options().colors, ChartColors::BlackWhite);
  EXPECT_EQ(dialog.Options().paper, PaperKind::Letter);
  ProcessEvents();
  Screenshot(window, "export-chart.png");

  PressKey(window, Qt::Key_F1);
  EXPECT_EQ(services.urls,
            (std::vector<std::string>{"file:///opt/holvinde/helphtml/hidc_chart.htm"}));
}

TEST(QtDialogs, PreferencesShowsTheValuesItOpensWith) {
  RecordingQtServices services;
  CPreferencesDlg dialog(services);
  // These seven values should show as type radio 1, octave radio 2, enharmonics radio 3 and file
  // radio 4 checked, trill display off and one-click on, as the checks below expect.
  dialog.Model().Open(StartupPreferences{1, 2, 0, 3, 1, 0, 4}, "/opt/holvinde/");
  QtWindow window(PreferencesTemplate());
  window.Open(dialog);
  window.show();
  ProcessEvents();
  EXPECT_EQ(window.windowTitle(), "Preferences");
  using namespace ids::prefs;
  EXPECT_TRUE(Find<QRadioButton>(window, kTypeRadios[1])->isChecked());
  EXPECT_TRUE(Find<QRadioButton>(window, kOctaveRadios[2])->isChecked());
  EXPECT_TRUE(Find<QRadioButton>(window, kEnharmonicsRadios[3])->isChecked());
  EXPECT_TRUE(Find<QRadioButton>(window, kFileRadios[4])->isChecked());
  EXPECT_FALSE(Find<QCheckBox>(window, kDisplayTrill)->isChecked());
  EXPECT_TRUE(Find<QCheckBox>(window, kOneClk)->isChecked());
  // Captions fit inside the dialog.
  for (int id : kFileRadios)
    EXPECT_LE(Find<QRadioButton>(window, id)->geometry().right(), window.width()) << id;
  // One click on Expand sets the model's value to 1 and checks the box.
  QTest::mouseClick(Find<QCheckBox>(window, kExpand), Qt::LeftButton);
  EXPECT_EQ(dialog.Model().Values().expand, 1);
  EXPECT_TRUE(Find<QCheckBox>(window, kExpand)->isChecked());
  Screenshot(window, "preferences.png");
  PressKey(window, Qt::Key_F1);
  EXPECT_EQ(services.urls, std::vector<std::string>{"file:///opt/holvinde/helphtml/hidc_pref.htm"});
  // OK hides the window and leaves kResultOk as its result.
  QTest::mouseClick(Find<QPushButton>(window, ids::kOk), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), kResultOk);
}

TEST(QtDialogs, AboutBoxShowsIconAndTexts) {
  RecordingQtServices services;
  CAboutDlg dialog(services);
  QtWindow window(AboutTemplate());
  window.Open(dialog);
  window.show();
  ProcessEvents();
  EXPECT_EQ(window.windowTitle(), "About holvinde");
  const auto pictures = PictureLabels(window);
  ASSERT_EQ(pictures.size(), 1u);
  // The icon is the only pixmap label, at 32x32.
  EXPECT_EQ(pictures[0]->size(), QSize(32, 32));
  QStringList texts;
  for (QLabel* label : window.Client()->findChildren<QLabel*>())
    if (label->pixmap().isNull()) texts << label->text();
  EXPECT_EQ(texts, (QStringList{"Holvinde, Version 2.85", "Holvinde - Fingerings For Recorder",
                                "The Holvinde developers"}));
  Screenshot(window, "about.png");
  // The license is shown through MessageBox, so its text lands in the recorded messages.
  QTest::mouseClick(Find<QPushButton>(window, ids::about::kLicense), Qt::LeftButton);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_TRUE(services.messages[0].starts_with("MIT License"));
}

// The warning about an unusable settings file comes when the real window is
// on the screen, not while it is being built.
TEST(QtDialogs, UnusableSettingsWarningWaitsForTheWindow) {
  const test::TempFolder folder;
  const auto dir = folder.FsPath();
  // A settings file the dialog rejects; binary mode keeps the CR LF endings exactly as written.
  std::ofstream(dir / "holvinde.ini", std::ios::binary) << "[Settings]\r\nType=3\r\n";
  RecordingQtServices services;
  {
    CFingeringDlg dialog(services, StartupEnvironment{dir.string() + "/"});
    QtWindow window(BrowserTemplate());
    services.watched = &window;
    window.Open(dialog);
    // Nothing has been shown yet: the warning must not come while the window is built.
    EXPECT_TRUE(services.messages.empty());
    window.show();
    ProcessEvents();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].starts_with("Invalid HOLVINDE.INI file."));
    // The one box came while the window was already visible.
    EXPECT_EQ(services.windowVisibleAtBox, std::vector<bool>{true});
    services.watched = nullptr;
  }
}

}  // namespace
}  // namespace holvinde
