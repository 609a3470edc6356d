#pragma once

#include <optional>
#include <string>

namespace holvinde {

class Dialog;

enum class MessageBoxIcon { None, Information, Warning, Error, Question };

// Options of the open-file and save-file dialogs. The filter is written as
// "Text files (*.txt)|*.txt|All files (*.*)|*.*||".
struct FileDialogOptions {
  std::string defaultExtension;
  std::string initialName;
  std::string filter;
  bool overwritePrompt = false;
};

// The modal services of the platform: nested dialogs, message boxes, file
// dialogs and the desktop's "open" action. Everything runs on the window's
// one thread; each call returns when the user is done.
class Services {
 public:
  virtual ~Services() = default;

  // Runs the dialog modally over the owner (nullptr for a top-level window)
  // and returns the result it ended with.
  virtual int RunModal(Dialog& dialog, Dialog* owner) = 0;
  // Shows a message box with one OK button; returns the id of the answer.
  virtual int MessageBox(Dialog* owner, const std::string& text, const std::string& title,
                         MessageBoxIcon icon) = 0;
  // The same box with a detail below the text (the full path of a file
  // whose name is the title, which the desktop may shorten). Platforms
  // without room for a detail show the plain box.
  virtual int DetailedMessageBox(Dialog* owner, const std::string& text, const std::string& title,
                                 MessageBoxIcon icon, const std::string& /*detail*/) {
    return MessageBox(owner, text, title, icon);
  }
  // The chosen path, or nothing when the user cancelled.
  virtual std::optional<std::string> OpenFileDialog(Dialog* owner,
                                                    const FileDialogOptions& options) = 0;
  virtual std::optional<std::string> SaveFileDialog(Dialog* owner,
                                                    const FileDialogOptions& options) = 0;
  // Hands a file (relative to the directory, or absolute) to the desktop's
  // "open" action. The outcome is not reported.
  virtual void OpenWithDesktop(const std::string& file, const std::string& directory) = 0;
  // Hands a URL (a help page's "file://" URL) to the desktop's "open" action,
  // which shows it in the user's web browser. The outcome is not reported.
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace holvinde
