#pragma once

#include <memory>

#include "platform/AudioInput.h"
#include "platform/AudioOutput.h"
#include "platform/Services.h"

class QWidget;

namespace holvinde {

// The modal services on Qt: nested dialogs in QtWindow, QMessageBox,
// QFileDialog and the desktop's "open" action.
class QtServices : public Services {
 public:
  int RunModal(Dialog& dialog, Dialog* owner) override;
  int MessageBox(Dialog* owner, const std::string& text, const std::string& title,
                 MessageBoxIcon icon) override;
  int DetailedMessageBox(Dialog* owner, const std::string& text, const std::string& title,
                         MessageBoxIcon icon, const std::string& detail) override;
  std::optional<std::string> OpenFileDialog(Dialog* owner,
                                            const FileDialogOptions& options) override;
  std::optional<std::string> SaveFileDialog(Dialog* owner,
                                            const FileDialogOptions& options) override;
  void OpenWithDesktop(const std::string& file, const std::string& directory) override;
  void OpenUrl(const std::string& url) override;
  // The default sound output, opened on first use.
  AudioOutput* Audio() override;
  // The default microphone, opened on first use.
  AudioInput* Microphone() override;

 private:
  std::unique_ptr<AudioOutput> audio_;
  std::unique_ptr<AudioInput> microphone_;

  // The widget of a dialog's window, or the active window.
  static QWidget* OwnerWidget(Dialog* owner);
};

}  // namespace holvinde
