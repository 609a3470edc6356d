// The help pages against holvinde-cli's own command table: "The
// command-line companion" has a section for every command with its full
// synopsis and the exit statuses the command gives, and every synopsis in
// any help page lists exactly the options its command has. A command or an
// option added to the table without its help fails here.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliCommand.h"
#include "cli/CommandTable.h"
#include "cli/OptionTable.h"

namespace holvinde::cli {
namespace {

const std::filesystem::path kHelpDir = HOLVINDE_HELP_DIR;

std::string ReadPage(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text of an HTML fragment as a reader sees it: tags dropped, the
// entities the pages use decoded, every run of white space one blank.
std::string PlainText(std::string_view html) {
  std::string text;
  bool inTag = false;
  for (std::size_t i = 0; i < html.size(); ++i) {
    const char c = html[i];
    if (inTag) {
      inTag = c != '>';
      continue;
    }
    if (c == '<') {
      inTag = true;
      continue;
    }
    if (c == '&') {
      static constexpr std::pair<std::string_view, char> kEntities[] = {
          {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}};
      bool decoded = false;
      for (const auto& [entity, plain] : kEntities) {
        if (html.substr(i, entity.size()) == entity) {
          text += plain;
          i += entity.size() - 1;
          decoded = true;
          break;
        }
      }
      if (decoded) continue;
    }
    const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
    if (blank) {
      if (!text.empty() && text.back() != ' ') text += ' ';
    } else {
      text += c;
    }
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// A synopsis on a page: `<pre class="synopsis">holvinde-cli NAME ...</pre>`.
struct Synopsis {
  std::string command;
  std::string text;  // as PlainText gives it
};

std::vector<Synopsis> Synopses(std::string_view page) {
  static constexpr std::string_view kOpen = "<pre class=\"synopsis\">";
  std::vector<Synopsis> found;
  for (std::size_t at = page.find(kOpen); at != std::string_view::npos;
       at = page.find(kOpen, at + 1)) {
    const std::size_t start = at + kOpen.size();
    const std::size_t end = page.find("</pre>", start);
    if (end == std::string_view::npos) break;
    const std::string text = PlainText(page.substr(start, end - start));
    std::string command;
    if (text.starts_with("holvinde-cli ")) {
      command = text.substr(13, text.find(' ', 13) - 13);
    }
    found.push_back({command, text});
  }
  return found;
}

const CliCommand* FindCommand(std::string_view name) {
  const auto& commands = CommandTable();
  const auto it = std::find_if(commands.begin(), commands.end(),
                               [&](const CliCommand& c) { return c.name == name; });
  return it == commands.end() ? nullptr : &*it;
}

OptionTable OptionsOf(const CliCommand& command) {
  return command.options ? command.options() : OptionTable();
}

// The synopsis names the command, every option with its value as the
// command's usage writes it, no option the command lacks, and the operands.
void ExpectSynopsisFits(const CliCommand& command, const Synopsis& synopsis) {
  SCOPED_TRACE(synopsis.text);
  const OptionTable options = OptionsOf(command);
  for (const std::string& item : options.SynopsisItems())
    EXPECT_NE(synopsis.text.find(item), std::string::npos) << "missing " << item;
  static const std::regex kOptionName(R"((^|[\s\[])(--[a-z][a-z-]*))");
  for (auto it = std::sregex_iterator(synopsis.text.begin(), synopsis.text.end(), kOptionName);
       it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[2].str();
    EXPECT_NE(options.Find(name), nullptr) << command.name << " has no option " << name;
  }
  EXPECT_TRUE(synopsis.text.ends_with(" " + command.operands)) << "operands " << command.operands;
}

std::string Escaped(std::string_view text) {
  std::string html;
  for (char c : text) {
    if (c == '<') {
      html += "&lt;";
    } else if (c == '>') {
      html += "&gt;";
    } else if (c == '&') {
      html += "&amp;";
    } else {
      html += c;
    }
  }
  return html;
}

// The part of the page from the command's heading to the next heading.
std::string Section(const std::string& page, std::string_view id) {
  const std::string heading = "<h2 id=\"" + std::string(id) + "\">";
  const std::size_t start = page.find(heading);
  if (start == std::string::npos) return {};
  const std::size_t end = page.find("<h2", start + heading.size());
  return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST(CliHelpPage, DocumentsEveryCommandWithItsSynopsisAndExitStatuses) {
  const std::string page = ReadPage(kHelpDir / "cli.htm");
  ASSERT_FALSE(CommandTable().empty());
  for (const CliCommand& command : CommandTable()) {
    SCOPED_TRACE(command.name);
    EXPECT_NE(page.find("<a href=\"#" + command.name + "\">" + command.name + "</a>"),
              std::string::npos)
        << "the list of commands does not name it";
    const std::string section = Section(page, command.name);
    ASSERT_FALSE(section.empty()) << "no <h2 id=\"" << command.name << "\">";
    const std::vector<Synopsis> synopses = Synopses(section);
    ASSERT_EQ(synopses.size(), 1u);
    EXPECT_EQ(synopses[0].command, command.name);
    ExpectSynopsisFits(command, synopses[0]);
    const std::pair<int, const std::string*> statuses[] = {{kExitOk, &command.exitOk},
                                                           {kExitFailed, &command.exitFailed},
                                                           {kExitBadInput, &command.exitBadInput}};
    for (const auto& [status, meaning] : statuses) {
      const std::string entry =
          "<dt>" + std::to_string(status) + "</dt><dd>" + Escaped(*meaning) + "</dd>";
      EXPECT_NE(section.find(entry), std::string::npos)
          << "exit status " << status << ": " << *meaning;
    }
  }
}

// Every synopsis in every help page belongs to a command and lists its
// options as they are: none missing, none that is gone.
TEST(CliHelpPage, EverySynopsisInTheHelpFitsItsCommand) {
  int synopses = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kHelpDir)) {
    if (entry.path().extension() != ".htm") continue;
    const std::string page = ReadPage(entry.path());
    for (const Synopsis& synopsis : Synopses(page)) {
      SCOPED_TRACE(entry.path().filename().string());
      ++synopses;
#ifndef HOLVINDE_CLI_CHART
      // A build without the window's drawing has no chart command.
      if (synopsis.command == "chart") continue;
#endif
      const CliCommand* command = FindCommand(synopsis.command);
      ASSERT_NE(command, nullptr) << "no command " << synopsis.command << ": " << synopsis.text;
      ExpectSynopsisFits(*command, synopsis);
    }
  }
  EXPECT_GE(synopses, static_cast<int>(CommandTable().size()));
}

}  // namespace
}  // namespace holvinde::cli
