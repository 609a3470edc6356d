#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/AudioInput.h"
#include "platform/AudioOutput.h"
#include "platform/Services.h"

namespace holvinde {

class HeadlessWindow;

// Services for tests: records every message box and desktop "open", answers
// file dialogs from a script, and runs nested dialogs in a headless window
// driven by a scripted function.
class HeadlessServices : public Services {
 public:
  struct ShownMessage {
    std::string text;
    std::string title;
    MessageBoxIcon icon;
    std::string detail;
  };
  struct OpenedDocument {
    std::string file;
    std::string directory;
  };
  // Drives a nested dialog's window; the dialog should end inside it (if it
  // does not, the run ends with Cancel).
  using ModalScript = std::function<void(HeadlessWindow&)>;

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
  AudioOutput* Audio() override { return &audio; }

  // A sound output that keeps what it was given; without a device (the
  // default, as on a server) it refuses every sound.
  class RecordingAudioOutput : public AudioOutput {
   public:
    bool Play(const std::vector<std::int16_t>& samples, int sampleRate) override {
      if (!deviceAvailable) return false;
      played.push_back(samples);
      sampleRates.push_back(sampleRate);
      return true;
    }
    bool deviceAvailable = false;
    std::vector<std::vector<std::int16_t>> played;
    std::vector<int> sampleRates;
  };
  RecordingAudioOutput audio;

  // A microphone for tests: without a device (the default) it refuses to
  // start; with one it keeps the handler, which the test calls with buffers.
  class ScriptedAudioInput : public AudioInput {
   public:
    bool Start(int rate, SampleHandler onSamples) override {
      if (!deviceAvailable) return false;
      sampleRate = rate;
      handler = std::move(onSamples);
      return true;
    }
    void Stop() override { handler = nullptr; }
    bool deviceAvailable = false;
    int sampleRate = 0;
    SampleHandler handler;
  };
  ScriptedAudioInput microphone;
  AudioInput* Microphone() override { return &microphone; }

  // Scripted answers, used in order; with none left a file dialog is
  // cancelled and a message box answered OK.
  std::deque<std::optional<std::string>> fileDialogAnswers;
  std::deque<int> messageBoxAnswers;
  std::deque<ModalScript> modalScripts;

  // What the program asked for.
  std::vector<ShownMessage> messages;
  std::vector<FileDialogOptions> fileDialogs;
  std::vector<OpenedDocument> openedDocuments;
  std::vector<std::string> openedUrls;
  std::vector<int> modalTemplates;
  std::vector<int> modalZooms;  // the zoom each nested dialog came up at
};

}  // namespace holvinde
