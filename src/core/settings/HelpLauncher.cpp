#include "core/settings/HelpLauncher.h"

#include <filesystem>
#include <system_error>

namespace holvinde {
namespace {

// '/' passes through with the unreserved bytes so that the path's separators stay separators in
// the URL.
bool IsUnreservedOrSlash(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

// No separator is inserted, so programDirectory must already end in one: "/opt/h/" and "menu" give
// "/opt/h/helphtml/menu.htm".
std::string HelpPagePath(const std::string& programDirectory, std::string_view page) {
  std::string path = programDirectory;
  path += "helphtml/";
  path += page;
  path += ".htm";
  return path;
}

std::string FileUrlForPath(const std::string& path) {
  std::string absolute = path;
  // Only a path not starting with '/' is made absolute; if std::filesystem::absolute fails, the
  // relative path is encoded as it stands.
  if (absolute.empty() || absolute.front() != '/') {
    std::error_code error;
    const auto made = std::filesystem::absolute(path, error);
    if (!error) absolute = made.string();
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char ch : absolute) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreservedOrSlash(c)) {
      url += ch;
    } else {
      // Any other byte becomes '%' and two uppercase hex digits: a space (0x20) gives "%20", and
      // each byte of a multibyte UTF-8 character is encoded separately.
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 0x0F];
    }
  }
  return url;
}

void OpenHelpPage(UrlOpener& opener, const std::string& programDirectory, std::string_view page) {
  opener.OpenUrl(FileUrlForPath(HelpPagePath(programDirectory, page)));
}

std::string HelpPageForF1(HelpWindow window, const ContextHelpTopic& browserTopic) {
  switch (window) {
    case HelpWindow::Preferences:
      return std::string(kTopicPreferences.page);
    case HelpWindow::CreateReport:
      return std::string(kTopicReport.page);
    case HelpWindow::InfoBox:
      return std::string(kTopicInfoButton.page);
    case HelpWindow::Browser:
      break;
  }
  return browserTopic.page;
}

void OpenHelpForF1(UrlOpener& opener, const std::string& programDirectory, HelpWindow window,
                   const ContextHelpTopic& browserTopic) {
  OpenHelpPage(opener, programDirectory, HelpPageForF1(window, browserTopic));
}

void OpenHelpContents(UrlOpener& opener, const std::string& programDirectory,
                      ContextHelpTopic& topic) {
  // Only the number changes; page keeps the last command's page, so a later F1 in the browser
  // still opens that page.
  topic.number = kHelpMenuTopicNumber;
  OpenHelpPage(opener, programDirectory, kHelpContentsPage);
}

void OpenHelpIndex(UrlOpener& opener, const std::string& programDirectory,
                   ContextHelpTopic& topic) {
  topic.number = kHelpMenuTopicNumber;
  OpenHelpPage(opener, programDirectory, kHelpIndexPage);
}

}  // namespace holvinde
