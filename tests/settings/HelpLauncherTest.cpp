/*
 * Tests how help pages are located and opened. Page names map to "helphtml/<page>.htm" under the
 * program directory, and those paths become file URLs. A recording opener captures every URL
 * instead of launching anything. F1 depends on the window: dialogs open fixed pages, while the
 * browser opens its current topic's page. The Contents and Index commands change the shared
 * topic's number but keep its page.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RecordingUrlOpener.h"
#include "core/settings/HelpLauncher.h"

namespace holvinde {
namespace {

using testing::RecordingUrlOpener;

// The trailing slash matters: HelpPagePath appends "helphtml/" directly, as the first test shows.
const std::string kProgramDirectory = "/opt/holvinde/";

// Builds the URL that OpenHelpPage is expected to produce for a page under kProgramDirectory.
std::string PageUrl(const std::string& page) {
  return "file:///opt/holvinde/helphtml/" + page + ".htm";
}

TEST(HelpLauncher, PageFileLiesInTheHelpFolderOfTheProgramDirectory) {
  EXPECT_EQ(HelpPagePath(kProgramDirectory, "hidc_pref"), "/opt/holvinde/helphtml/hidc_pref.htm");
  RecordingUrlOpener opener;
  OpenHelpPage(opener, kProgramDirectory, "idx");
  EXPECT_EQ(opener.urls, std::vector<std::string>{PageUrl("idx")});
}

// Letters, digits and "-_.~" pass through unchanged, as do slashes. Each other byte becomes %XX
// with uppercase hex, one byte at a time, whatever text encoding the bytes came from. For example,
// "%" becomes %25 and "?" becomes %3F.
TEST(HelpLauncher, FileUrlEncodesEveryByteThatIsNotPlain) {
  const struct {
    std::string path;
    std::string url;
  } cases[] = {
      {"/a/B-c_d.e~f/g.htm", "file:///a/B-c_d.e~f/g.htm"},
      {"/my folder/x.htm", "file:///my%20folder/x.htm"},
      {"/100%#?;/x", "file:///100%25%23%3F%3B/x"},
      {"/\xC3\xA9t\xE9/x", "file:///%C3%A9t%E9/x"},  // UTF-8 and a Windows-1252 byte alike
  };
  for (const auto& c : cases) EXPECT_EQ(FileUrlForPath(c.path), c.url) << c.path;
}

// A relative path is resolved against the process's current directory, so both calls must yield
// the same absolute URL.
TEST(HelpLauncher, RelativePathIsTakenFromTheCurrentDirectory) {
  const std::string cwd = std::filesystem::current_path().string();
  EXPECT_EQ(FileUrlForPath("helphtml/idx.htm"), FileUrlForPath(cwd + "/helphtml/idx.htm"));
}

// Only Browser follows the topic; the three dialogs map to their own fixed pages whatever the
// topic holds.
TEST(HelpLauncher, F1OpensTheWindowsOwnPage) {
  ContextHelpTopic topic;
  topic.SetTopic(kTopicEnharmonics);
  const ContextHelpTopic before = topic;
  const struct {
    HelpWindow window;
    std::string page;
  } cases[] = {
      {HelpWindow::Browser, "hidc_enhar"},
      {HelpWindow::Preferences, "hidc_pref"},
      {HelpWindow::CreateReport, "hidc_report"},
      {HelpWindow::InfoBox, "hidc_info0"},
  };
  for (const auto& c : cases) {
    RecordingUrlOpener opener;
    OpenHelpForF1(opener, kProgramDirectory, c.window, topic);
    EXPECT_EQ(opener.urls, std::vector<std::string>{PageUrl(c.page)});
    EXPECT_EQ(topic, before);  // dialogs never change the browser's topic
  }
}

TEST(HelpLauncher, F1InTheBrowserFollowsEveryCommandTopic) {
  for (const HelpTopic& command : kCommandHelpTopics) {
    ContextHelpTopic topic;
    topic.SetTopic(command);
    RecordingUrlOpener opener;
    OpenHelpForF1(opener, kProgramDirectory, HelpWindow::Browser, topic);
    EXPECT_EQ(opener.urls, std::vector<std::string>{PageUrl(std::string(command.page))});
  }
}

// Contents opens "holvinde" and Index opens "idx"; each sets the number to 70 while the page
// stays. The page here comes from kTopicInfoButton, set before Help Index.
TEST(HelpLauncher, ContentsAndIndexSetTopicNumber70AndKeepThePage) {
  ContextHelpTopic topic;
  topic.SetTopic(kTopicOctave);
  RecordingUrlOpener opener;
  OpenHelpContents(opener, kProgramDirectory, topic);
  EXPECT_EQ(topic, (ContextHelpTopic{"hidc_octave1", 70}));
  topic.SetTopic(kTopicInfoButton);
  OpenHelpIndex(opener, kProgramDirectory, topic);
  EXPECT_EQ(topic, (ContextHelpTopic{"hidc_info0", 70}));
  // F1 afterwards opens the page of the topic from before Help Index.
  OpenHelpForF1(opener, kProgramDirectory, HelpWindow::Browser, topic);
  EXPECT_EQ(opener.urls,
            (std::vector<std::string>{PageUrl("holvinde"), PageUrl("idx"), PageUrl("hidc_info0")}));
}

}  // namespace
}  // namespace holvinde
