/*
 * Checks the help pages shipped in the distribution folder. Every ".htm" page is parsed once into
 * its links and ids, and that parse is shared by all tests. The tests check that each page the
 * program can open exists, and that every relative link and anchor resolves. They also check that
 * ids are unique within a page and that the contents and index pages reach every page. Each page
 * must be script-free HTML with a title, the stylesheet, and links home and to the index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>

#include "core/settings/HelpLauncher.h"

namespace holvinde {
namespace {

namespace fs = std::filesystem;

// dist/ is laid out as the program directory.
const std::string kHelpFolder = std::string(HOLVINDE_DIST_DIR) + "helphtml/";

// Reads the file in binary mode so its bytes reach the regex unchanged; a file that fails to open
// yields an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each char is cast to unsigned char because std::tolower has undefined behaviour for negative
// values other than EOF, which high bytes would give.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// One help page: its links (href and src values) and the ids it defines.
struct Page {
  // Whole file contents; the script and title checks search this text.
  std::string text;
  // Raw href and src values, possibly with a "#anchor" part.
  std::vector<std::string> links;
  // Values of id attributes, in page order, duplicates included.
  std::vector<std::string> ids;
};

// Every ".htm" page of the help folder, by file name.
const std::map<std::string, Page>& Pages() {
  // A function-local static is built on first use and then reused by every test in the process.
  static const std::map<std::string, Page> pages = [] {
    std::map<std::string, Page> result;
    // Captures the attribute name and its double-quoted value, ignoring case; single-quoted or
    // unquoted values are not matched.
    const std::regex attribute(R"re(\b(href|src|id)\s*=\s*"([^"]*)")re", std::regex::icase);
    for (const auto& entry : fs::directory_iterator(kHelpFolder)) {
      // The comparison is case-sensitive, so ".html" or ".HTM" files are not parsed.
      if (entry.path().extension() != ".htm") continue;
      Page page;
      page.text = ReadFile(entry.path());
      for (std::sregex_iterator it(page.text.begin(), page.text.end(), attribute), end; it != end;
           ++it) {
        // The name is lowercased so that "HREF" or "Id" still sort correctly into links or ids.
        const std::string kind = Lower((*it)[1]);
        (kind == "id" ? page.ids : page.links).push_back((*it)[2]);
      }
      result.emplace(entry.path().filename().string(), std::move(page));
    }
    return result;
  }();
  return pages;
}

std::set<std::string> LinkedFiles(const Page& page) {
  std::set<std::string> files;
  // Strips any fragment. For example, "idx.htm#a" gives "idx.htm", and "#a" gives an empty string.
  for (const std::string& link : page.links) files.insert(link.substr(0, link.find('#')));
  return files;
}

// Collects every page name the launcher can produce, including the fixed F1 pages of the three
// dialogs.
TEST(HelpPages, EveryTopicThatTheProgramOpensHasItsPage) {
  std::vector<std::string> pages;
  for (const HelpTopic& topic : kCommandHelpTopics) pages.emplace_back(topic.page);
  pages.emplace_back(kHelpContentsPage);
  pages.emplace_back(kHelpIndexPage);
  for (HelpWindow window :
       {HelpWindow::Preferences, HelpWindow::CreateReport, HelpWindow::InfoBox}) {
    // An empty topic suffices because dialog pages do not depend on it.
    pages.push_back(HelpPageForF1(window, ContextHelpTopic{}));
  }
  for (const std::string& page : pages) {
    EXPECT_TRUE(fs::is_regular_file(HelpPagePath(HOLVINDE_DIST_DIR, page))) << page;
  }
}

TEST(HelpPages, EveryLinkResolvesInsideTheHelpFolder) {
  ASSERT_FALSE(Pages().empty());
  for (const auto& [name, page] : Pages()) {
    for (const std::string& link : page.links) {
      SCOPED_TRACE(name + " -> " + link);
      // An empty link would make link.front() undefined, so the test stops before reaching it.
      ASSERT_FALSE(link.empty());
      // Pages work offline from any folder: relative links only, no way out.
      EXPECT_EQ(link.find(':'), std::string::npos);
      EXPECT_NE(link.front(), '/');
      EXPECT_EQ(link.find(".."), std::string::npos);
      const size_t hash = link.find('#');
      const std::string file = link.substr(0, hash);
      const std::string anchor = hash == std::string::npos ? "" : link.substr(hash + 1);
      // A bare "#anchor" link points into the page that holds it.
      const std::string target = file.empty() ? name : file;
      ASSERT_TRUE(fs::is_regular_file(kHelpFolder + target));
      if (!anchor.empty()) {
        // Anchors can only be checked in pages that were parsed, so the target must be a ".htm"
        // page.
        ASSERT_TRUE(Pages().contains(target));
        const auto& ids = Pages().at(target).ids;
        EXPECT_NE(std::find(ids.begin(), ids.end(), anchor), ids.end());
      }
    }
  }
}

TEST(HelpPages, IdsAreUniqueWithinAPage) {
  for (const auto& [name, page] : Pages()) {
    std::set<std::string> seen;
    for (const std::string& id : page.ids)
      EXPECT_TRUE(seen.insert(id).second) << name << " #" << id;
  }
}

// Each hub's links, with fragments stripped, must include every other parsed page's file name.
TEST(HelpPages, ContentsAndIndexLinkEveryPage) {
  for (std::string_view hub : {kHelpContentsPage, kHelpIndexPage}) {
    const std::string hubFile = std::string(hub) + ".htm";
    ASSERT_TRUE(Pages().contains(hubFile));
    const std::set<std::string> linked = LinkedFiles(Pages().at(hubFile));
    for (const auto& [name, page] : Pages()) {
      if (name != hubFile) {
        EXPECT_TRUE(linked.contains(name)) << hubFile << " misses " << name;
      }
    }
  }
}

TEST(HelpPages, EveryPageIsPlainHtmlWithTitleStyleAndWayHome) {
  const std::regex title(R"(<title>[^<]+</title>)", std::regex::icase);
  // Matches an attribute such as onclick= after whitespace inside a tag.
  const std::regex eventHandler(R"re(<[^>]*\son[a-z]+\s*=)re", std::regex::icase);
  for (const auto& [name, page] : Pages()) {
    SCOPED_TRACE(name);
    const std::string lower = Lower(page.text);
    EXPECT_EQ(lower.find("<script"), std::string::npos);
    EXPECT_EQ(lower.find("javascript"), std::string::npos);
    EXPECT_FALSE(std::regex_search(page.text, eventHandler));
    EXPECT_TRUE(std::regex_search(page.text, title));
    const std::set<std::string> linked = LinkedFiles(page);
    EXPECT_TRUE(linked.contains("holvinde.css"));
    // The home and index pages need not link to themselves.
    if (name != "holvinde.htm") {
      EXPECT_TRUE(linked.contains("holvinde.htm"));
    }
    if (name != "idx.htm") {
      EXPECT_TRUE(linked.contains("idx.htm"));
    }
  }
}

}  // namespace
}  // namespace holvinde
