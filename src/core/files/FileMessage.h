#pragma once

#include <string>
#include <string_view>

namespace holvinde {

// Icon of a message box that a file operation asks the window to show.
enum class MessageIcon { Warning };

// A message box to show after a file operation: text, title, icon and an OK
// button. The file layer never shows it itself; the window does.
struct FileMessage {
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::Warning;

  bool operator==(const FileMessage&) const = default;
};

// Title of the message boxes about fingering files and saved charts.
inline constexpr std::string_view kFileIoErrorTitle = "Holvinde file I/O error";

}  // namespace holvinde
