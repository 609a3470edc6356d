/*
 * Tests the report dialog and the report menu command. A table of click sequences checks the
 * dialog alone in a headless window: the options stored after the clicks, which controls are
 * enabled, and which are checked. Fixture tests drive the browser's report command instead.
 * Scripts queued in services.modalScripts are played in order against the modal dialogs the
 * command opens, so each is pushed before the MenuCommand that needs it. The tests then inspect
 * the recorded file dialogs, message boxes, opened documents and help URLs, and the files written
 * into the test's own directory.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "DialogTestSupport.h"
#include "core/resources/ResourceIds.h"
#include "ui/dialogs/CReportDlg.h"

namespace holvinde {
namespace {

using namespace ids;
namespace rep = ids::report;
using testing::BrowserWithDialogsTest;

// Indexed by ReportOptions::recorderColor, since each case expects only the radio at index
// recorderColor to be checked. A recorderColor of 2 therefore means kGrayRed.
constexpr std::array<int, 5> kColourRadios = {rep::kCyanRed, rep::kCyanMaroon, rep::kGrayRed,
                                              rep::kGrayMaroon, rep::kBlackWhite};

// The dialog alone in a headless window: after each sequence of clicks from
// the start values, the options hold what was clicked and the enabling rules
// hold.
TEST(CReportDlg, ClicksStoreChoicesAndKeepTheEnablingRules) {
  // One click sequence with its expected outcome: the options after the clicks, and whether the
  // reformat check box and the colour radios are enabled.
  struct Case {
    const char* name;
    std::vector<int> clicks;
    ReportOptions options;  // what the options hold after the clicks
    bool reformatEnabled;
    bool coloursEnabled;
  };
  // Default-constructed options are the dialog's first-use values, as the "first use" case with no
  // clicks shows.
  const ReportOptions start;
  // Builds an expected value from the start options with only the given fields changed, so each
  // case lists just what its clicks alter.
  auto with = [&](std::function<void(ReportOptions&)> change) {
    ReportOptions o = start;
    change(o);
    return o;
  };
  // Across the table, reformat is enabled only for a text report (kind 0) with texts included, and
  // the colours only for kind 1. For example, "texts off, rtf and back" ends with includeText 0
  // and kind 0, so both are disabled.
  const Case cases[] = {
      {"first use", {}, start, true, false},
      {"texts off", {rep::kIncludeText}, with([](auto& o) { o.includeText = 0; }), false, false},
      {"texts off and on", {rep::kIncludeText, rep::kIncludeText}, start, true, false},
      {"rtf", {rep::kWordprocessorReport}, with([](auto& o) { o.kind = 1; }), false, true},
      {"rtf, texts off and on",
       {rep::kWordprocessorReport, rep::kIncludeText, rep::kIncludeText},
       with([](auto& o) { o.kind = 1; }),
       false,
       true},
      {"rtf and back", {rep::kWordprocessorReport, rep::kTextReport}, start, true, false},
      {"texts off, rtf and back",
       {rep::kIncludeText, rep::kWordprocessorReport, rep::kTextReport},
       with([](auto& o) { o.includeText = 0; }),
       false,
       false},
      {"a colour survives a check box",
       {rep::kWordprocessorReport, rep::kGrayRed, rep::kTrillWording},
       with([](auto& o) {
         o.kind = 1;
         // 2 is kGrayRed's index in kColourRadios; the later trill wording click must leave it
         // alone.
         o.recorderColor = 2;
         o.trillWording = 1;
       }),
       false,
       true},
      {"disabled colours take no click", {rep::kBlackWhite}, start, true, false},
      {"reformat off, scope, open after",
       {rep::kReformatLongLines, rep::kCurrentOctave, rep::kAllNotes, rep::kOpenAfterWriting},
       with([](auto& o) {
         o.reformatLongLines = 0;
         // Scope 2 is the third scope radio, kAllNotes; the earlier kCurrentOctave click is
         // overwritten by it.
         o.scope = 2;
         o.openAfterWriting = 1;
       }),
       true,
       false},
  };
  // Each case builds fresh services, dialog and window, so no choice carries over from an earlier
  // case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessServices services;
    CReportDlg dialog(services);
    HeadlessWindow w(ReportTemplate(), services);
    w.Open(dialog);
    for (int id : c.clicks) w.Click(id);
    EXPECT_EQ(dialog.Options(), c.options);
    EXPECT_EQ(w.IsEnabled(rep::kReformatLongLines), c.reformatEnabled);
    // The streamed id names the failing radio in the test output.
    for (int id : kColourRadios) EXPECT_EQ(w.IsEnabled(id), c.coloursEnabled) << id;
    // The controls show the options, disabled ones included.
    const ReportOptions& o = dialog.Options();
    EXPECT_EQ(w.IsChecked(rep::kIncludeText), o.includeText == 1);
    EXPECT_EQ(w.IsChecked(rep::kReformatLongLines), o.reformatLongLines == 1);
    EXPECT_EQ(w.IsChecked(rep::kTrillWording), o.trillWording == 1);
    EXPECT_EQ(w.IsChecked(rep::kOpenAfterWriting), o.openAfterWriting == 1);
    // scope picks one of three radios by index and kind one of two; the radio at that index must
    // be the checked one.
    EXPECT_TRUE(
        w.IsChecked(std::array{rep::kCurrentNote, rep::kCurrentOctave, rep::kAllNotes}[o.scope]));
    EXPECT_TRUE(w.IsChecked(std::array{rep::kTextReport, rep::kWordprocessorReport}[o.kind]));
    // Only the radio at recorderColor is checked, even while all five are disabled.
    for (size_t i = 0; i < kColourRadios.size(); ++i)
      EXPECT_EQ(w.IsChecked(kColourRadios[i]), static_cast<int>(i) == o.recorderColor);
    // These controls are expected enabled after every click sequence in the table.
    for (int id :
         {kOk, kCancel, rep::kHelp, rep::kCurrentNote, rep::kIncludeText, rep::kTextReport})
      EXPECT_TRUE(w.IsEnabled(id)) << id;
  }
}

using CreateReportDialogTest = BrowserWithDialogsTest;

// Cancel keeps the clicked choices in the dialog for the next opening. That opening shows them
// with the enabling rules applied: gray-maroon is enabled because the kind is rtf, and reformat is
// disabled yet still checked.
TEST_F(CreateReportDialogTest, CancelKeepsTheChangesForTheNextOpeningAndWritesNothing) {
  Start();
  // The first script serves the first opening and the second the next, matching the two menu
  // commands below.
  services.modalScripts.push_back([](HeadlessWindow& w) {
    EXPECT_EQ(w.Template().id, kReportTemplate);
    w.Click(rep::kAllNotes);
    w.Click(rep::kWordprocessorReport);
    w.Click(rep::kGrayMaroon);
    w.Click(rep::kIncludeText);
    w.Click(kCancel);
  });
  services.modalScripts.push_back([](HeadlessWindow& w) {
    EXPECT_TRUE(w.IsChecked(rep::kAllNotes));
    EXPECT_TRUE(w.IsChecked(rep::kWordprocessorReport));
    EXPECT_TRUE(w.IsChecked(rep::kGrayMaroon));
    EXPECT_TRUE(w.IsEnabled(rep::kGrayMaroon));
    EXPECT_FALSE(w.IsChecked(rep::kIncludeText));
    EXPECT_TRUE(w.IsChecked(rep::kReformatLongLines));
    EXPECT_FALSE(w.IsEnabled(rep::kReformatLongLines));
    w.Close();  // the close box is a Cancel too
  });
  EXPECT_TRUE(window.MenuCommand(kCmdReport));
  EXPECT_TRUE(window.MenuCommand(kCmdReport));
  // modalTemplates records the template id of each modal dialog opened, one per command here.
  EXPECT_EQ(services.modalTemplates, (std::vector<int>{kReportTemplate, kReportTemplate}));
  EXPECT_TRUE(services.fileDialogs.empty());
  EXPECT_TRUE(services.messages.empty());
  // After both dialogs, the browser's help topic is the report topic.
  EXPECT_EQ(State().topic, (ContextHelpTopic{"hidc_report", 80}));
}

// With untouched defaults (text report, current note, texts included), OK asks for a .txt path and
// writes a plain report of the note on view at start-up, F in octave 1.
TEST_F(CreateReportDialogTest, OkWritesTheCurrentNoteAsATextFile) {
  Start();
  services.modalScripts.push_back([](HeadlessWindow& w) { w.Click(kOk); });
  // The answer given to the next save dialog; the report is written at this path.
  services.fileDialogAnswers.push_back(dir.string() + "/f.txt");
  window.MenuCommand(kCmdReport);

  ASSERT_EQ(services.fileDialogs.size(), 1u);
  EXPECT_EQ(services.fileDialogs[0].defaultExtension, "txt");
  EXPECT_EQ(services.fileDialogs[0].initialName, "*.txt");
  EXPECT_EQ(services.fileDialogs[0].filter, "Text files (*.txt)|*.txt|All files (*.*)|*.*||");
  EXPECT_TRUE(services.fileDialogs[0].overwritePrompt);
  const std::string stars(59, '*');
  // The whole file is compared byte for byte, CRLF line ends included, so any change to the text
  // report layout fails here.
  EXPECT_EQ(Read("f.txt"),
            "Report for Current Note\r\n" + stars +
                "\r\nNote: F, octave 1\r\n\r\n0 123 4567  \r\n\r\nNo Alternates\r\n");
  EXPECT_TRUE(services.messages.empty());
  // Open after writing is off by default, so no document is opened.
  EXPECT_TRUE(services.openedDocuments.empty());
}

TEST_F(CreateReportDialogTest, ReportFollowsTheBrowsersNoteAndOpensAfterWriting) {
  // The rtf report needs this library from the distribution in the program directory. Without it,
  // the report fails as the "library missing" case below shows.
  CopyFromDist("cyanred.rbl");
  Start();
  window.Click(kNoteButtons[5]);  // A#/Bb
  services.modalScripts.push_back([](HeadlessWindow& w) {
    w.Click(rep::kWordprocessorReport);
    w.Click(rep::kOpenAfterWriting);
    w.Click(kOk);
  });
  const std::string path = dir.string() + "/bb.rtf";
  services.fileDialogAnswers.push_back(path);
  window.MenuCommand(kCmdReport);

  ASSERT_EQ(services.fileDialogs.size(), 1u);
  EXPECT_EQ(services.fileDialogs[0].defaultExtension, "rtf");
  EXPECT_EQ(services.fileDialogs[0].initialName, "*.rtf");
  const std::string rtf = Read("bb.rtf");
  // Only the rtf frame, the note line and an embedded PNG picture are checked, not the full bytes.
  // On a mismatch, the streamed prefix shows what was written.
  EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\deff0{\\fonttbl\r\n")) << rtf.substr(0, 40);
  EXPECT_NE(rtf.find("Note: A#/Bb, octave 1\\par"), std::string::npos);
  EXPECT_NE(rtf.find("{\\pict\\pngblip"), std::string::npos);
  EXPECT_TRUE(rtf.ends_with("\\par\r\n}"));
  EXPECT_TRUE(services.messages.empty());
  ASSERT_EQ(services.openedDocuments.size(), 1u);
  EXPECT_EQ(services.openedDocuments[0].file, path);
  // The opened document is given the program directory as its directory.
  EXPECT_EQ(services.openedDocuments[0].directory, programDirectory);
}

TEST_F(CreateReportDialogTest, FailuresAreShownAndNothingIsOpened) {
  struct Case {
    const char* name;
    std::string file;  // in the program directory
    std::vector<std::string> messages;
    bool fileLeft;  // a report file is left at the path
  };
  // "folder missing" fails when opening the output path. "library missing" has a valid path but no
  // .rbl file, so two boxes appear in this order; neither case leaves a file.
  const Case cases[] = {
      {"folder missing", "no/such/folder/r.rtf", {"Cannot open report file"}, false},
      {"library missing",
       "r.rtf",
       {"Missing RBL file for selected recorder color. Cannot produce report.",
        "Cannot load recorder picture lib. Cannot create rtf report."},
       false},
  };
  // Started once for both cases, so the dialog's choices persist between cases. The script
  // therefore clicks only what is not yet checked.
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared so each case sees only its own boxes.
    services.messages.clear();
    services.modalScripts.push_back([](HeadlessWindow& w) {
      if (!w.IsChecked(rep::kWordprocessorReport)) w.Click(rep::kWordprocessorReport);
      // A check box toggles on each click, as the include-text cases show, so it is clicked only
      // while unchecked.
      if (!w.IsChecked(rep::kOpenAfterWriting)) w.Click(rep::kOpenAfterWriting);
      w.Click(kOk);
    });
    services.fileDialogAnswers.push_back(dir.string() + "/" + c.file);
    window.MenuCommand(kCmdReport);
    std::vector<std::string> texts;
    for (const auto& m : services.messages) {
      texts.push_back(m.text);
      EXPECT_EQ(m.title, "Holvinde file I/O error");
      EXPECT_EQ(m.icon, MessageBoxIcon::Warning);
    }
    EXPECT_EQ(texts, c.messages);
    EXPECT_EQ(Exists(c.file), c.fileLeft);
    if (c.fileLeft) {
      EXPECT_EQ(Read(c.file), "");
    }
  }
  // Checked after both cases: no failed report is opened, even with open after writing on.
  EXPECT_TRUE(services.openedDocuments.empty());
}

// No save-dialog answer is queued, so the save dialog ends as cancelled, with no message and no
// file.
TEST_F(CreateReportDialogTest, CancelledSaveDialogWritesNothing) {
  Start();
  services.modalScripts.push_back([](HeadlessWindow& w) { w.Click(kOk); });
  window.MenuCommand(kCmdReport);
  EXPECT_EQ(services.fileDialogs.size(), 1u);
  EXPECT_TRUE(services.messages.empty());
  // Counts every entry in the test's directory; zero means nothing at all was created.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 0);
}

TEST_F(CreateReportDialogTest, HelpAndF1OpenTheReportPageWithoutChangingTheBrowserTopic) {
  Start();
  services.modalScripts.push_back([](HeadlessWindow& w) {
    EXPECT_TRUE(w.KeyDown(keys::kF1));  // before any option was touched
    w.Click(rep::kHelp);
    // Help does not end the dialog, so the Cancel that follows still reaches it.
    EXPECT_FALSE(w.Ended());
    w.Click(kCancel);
  });
  window.MenuCommand(kCmdReport);
  // One URL from F1 and one from the Help button, both pointing at the report page.
  EXPECT_EQ(services.openedUrls,
            (std::vector<std::string>{PageUrl("hidc_report"), PageUrl("hidc_report")}));
  EXPECT_TRUE(LastUrl().starts_with("file:///"));
  EXPECT_TRUE(LastUrl().ends_with("/helphtml/hidc_report.htm"));
  // The topic after the dialog is the report topic, whether or not help was opened from inside it.
  EXPECT_EQ(State().topic, (ContextHelpTopic{"hidc_report", 80}));
}

}  // namespace
}  // namespace holvinde
