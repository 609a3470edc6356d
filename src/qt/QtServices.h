#pragma once

#include <memory>
#include <string>

#include "platform/AudioInput.h"
#include "platform/AudioOutput.h"
#include "platform/Services.h"

class QWidget;

namespace holvinde {

// The modal services on Qt: nested dialogs in QtWindow, QMessageBox,
// QFileDialog and the desktop's "open" action.
class QtServices : public Services {
 public:
  // The sound output and the microphone come from the audio module
  // (kAudioModuleFile) of `moduleDirectory`, the program's folder unless
  // given, loaded on first use; without it there is neither.
  QtServices();
  explicit QtServices(std::string moduleDirectory);
  ~QtServices() override;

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
  // The default sound output, opened on first use; nullptr without the
  // audio module.
  AudioOutput* Audio() override;
  // The default microphone, opened on first use; nullptr without the audio
  // module.
  AudioInput* Microphone() override;

 private:
  std::string moduleDirectory_;
  std::unique_ptr<AudioOutput> audio_;
  std::unique_ptr<AudioInput> microphone_;

  // The widget of a dialog's window, or the active window.
  static QWidget* OwnerWidget(Dialog* owner);
};

}  // namespace holvinde
