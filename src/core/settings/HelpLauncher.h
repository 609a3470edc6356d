#pragma once

#include <string>
#include <string_view>

#include "core/settings/HelpTopics.h"
#include "core/settings/UrlOpener.h"

namespace holvinde {

// The windows that answer F1, each with its own page (the browser: its topic).
enum class HelpWindow { Browser, Preferences, CreateReport, InfoBox };

// The file of a help page: programDirectory + "helphtml/" + page + ".htm".
std::string HelpPagePath(const std::string& programDirectory, std::string_view page);

// A "file://" URL for a local path, with every byte other than letters,
// digits, "-._~" and "/" percent-encoded. A relative path is first made
// absolute against the current directory.
std::string FileUrlForPath(const std::string& path);

// Opens the help page in the user's web browser. The result is not examined.
void OpenHelpPage(UrlOpener& opener, const std::string& programDirectory, std::string_view page);

// The page F1 opens in a window: the browser's current topic, or the fixed
// page of a dialog ("hidc_pref", "hidc_report", "hidc_info0").
std::string HelpPageForF1(HelpWindow window, const ContextHelpTopic& browserTopic);

// F1 in a window: opens its page. The browser's topic does not change.
void OpenHelpForF1(UrlOpener& opener, const std::string& programDirectory, HelpWindow window,
                   const ContextHelpTopic& browserTopic);

// Help > Help Contents and Help > Help Index: the topic number becomes 70,
// its page stays, and the contents page "holvinde" or the index page "idx"
// opens.
void OpenHelpContents(UrlOpener& opener, const std::string& programDirectory,
                      ContextHelpTopic& topic);
void OpenHelpIndex(UrlOpener& opener, const std::string& programDirectory, ContextHelpTopic& topic);

}  // namespace holvinde
