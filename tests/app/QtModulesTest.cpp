/*
 * Checks that sound and chart export come from modules loaded from a given folder. Each case runs
 * once with the program's directory, where the modules lie, and once with an empty temporary
 * folder. With the modules present, services give an audio output and a microphone, and the
 * exporter writes a one-page SVG. With them absent, the devices are null and the export fails with
 * a message naming the module file. A fixture then opens the fingering browser without the audio
 * module and reads the Play button's message.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>

#include "TempFolder.h"
#include "TestProgramDirectory.h"
#include "core/charts/ChartContent.h"
#include "core/data/BuiltInFingerings.h"
#include "core/files/ProgramDirectory.h"
#include "core/resources/ResourceIds.h"
#include "qt/ChartWriter.h"
#include "qt/QtChartExporter.h"
#include "qt/QtServices.h"
#include "qt/QtWindow.h"
#include "ui/app/CFingeringDlg.h"

namespace holvinde {
namespace {

using namespace ids;

// The modules lie beside the test program as beside holvinde; an empty
// folder stands for an install that lacks them.
struct ModuleFolderCase {
  const char* name;
  // Whether the folder should hold the modules, which decides every expected outcome.
  bool present;
};
constexpr ModuleFolderCase kModuleFolders[] = {{"beside the program", true},
                                               {"an empty folder", false}};

// The caller owns the empty folder, so the folder outlives the services built on its path.
std::string ModuleFolder(bool present, const test::TempFolder& empty) {
  return present ? GetProgramDirectory() : empty.Path();
}

TEST(QtModules, SoundComesFromTheAudioModuleOrIsMissing) {
  for (const ModuleFolderCase& c : kModuleFolders) {
    SCOPED_TRACE(c.name);
    const test::TempFolder empty;
    QtServices services(ModuleFolder(c.present, empty));
    EXPECT_EQ(services.Audio() != nullptr, c.present);
    EXPECT_EQ(services.Microphone() != nullptr, c.present);
    // Asked again: the same output and microphone, or still none.
    EXPECT_EQ(services.Audio(), services.Audio());
    EXPECT_EQ(services.Microphone(), services.Microphone());
  }
}

TEST(QtModules, ChartsComeFromTheChartModuleOrFailWithTheChartMessage) {
  FingeringTable table;
  FillBuiltIn(table);
  NoteNaming naming;
  SelectNoteNames(naming, 0);
  ChartOptions options;
  options.scope = kChartOverview;
  // The chart content is built once and exported into both folders.
  const std::vector<ChartNote> notes = BuildChartContent(table, naming, true, options);
  for (const ModuleFolderCase& c : kModuleFolders) {
    SCOPED_TRACE(c.name);
    const test::TempFolder empty;
    const test::TempFolder out;
    const std::string path = out.PathOf("chart.svg");
    QtChartExporter exporter(ModuleFolder(c.present, empty));
    const ChartWriteResult result = exporter.Export(
        path, ChartFormat::Svg, notes, {"BuiltIn Fingerings", "Alto recorder in F"}, options);
    // The outcome converts to true only on success, and its message is printed when the check
    // fails.
    EXPECT_EQ(static_cast<bool>(result.outcome), c.present) << result.outcome.message;
    if (c.present) {
      EXPECT_EQ(result.pages, 1);
      EXPECT_NE(test::ReadBytes(path).find("<svg"), std::string::npos);
    } else {
      // The window shows "Cannot write chart file PATH: " and this.
      EXPECT_EQ(result.outcome.message,
                "the chart module cannot be loaded (" + empty.Path() +
                    std::string(kChartModuleFile) +
                    ": cannot open shared object file: No such file or directory)");
      EXPECT_EQ(result.outcome.path, path);
      // A failed export leaves no file behind at the target path.
      EXPECT_FALSE(test::PathExists(path));
    }
  }
}

// The fixture creates a program directory for each test. TearDown destroys the window before the
// dialog it was opened on, and both before the directory is removed.
class QtModulesWindowTest : public ::testing::Test, protected testing::TestProgramDirectory {
 protected:
  void SetUp() override { CreateProgramDirectory("holvinde_qt_modules_"); }
  void TearDown() override {
    window.reset();
    dialog.reset();
    RemoveProgramDirectory();
  }
  void Settle() {
    // Five rounds of event processing let events posted by earlier events run too.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

  std::unique_ptr<CFingeringDlg> dialog;
  std::unique_ptr<QtWindow> window;
};

// Play Note without the audio module says what it says without a device.
TEST_F(QtModulesWindowTest, PlayWithoutTheAudioModuleSaysThereIsNoOutputDevice) {
  const test::TempFolder empty;
  QtServices services(empty.Path());
  // The startup environment gets the fixture's directory with a trailing slash.
  dialog = std::make_unique<CFingeringDlg>(services, StartupEnvironment{dir.string() + "/"});
  window = std::make_unique<QtWindow>(BrowserTemplate());
  window->Open(*dialog);
  window->show();
  Settle();
  // Controls are found by the object name "control_" followed by their id.
  QTest::mouseClick(window->findChild<QPushButton*>("control_" + QString::number(kPlayButton)),
                    Qt::LeftButton);
  Settle();
  EXPECT_EQ(window->findChild<QLineEdit*>("control_" + QString::number(kMessageField))->text(),
            "No audio output device");
}

}  // namespace
}  // namespace holvinde
