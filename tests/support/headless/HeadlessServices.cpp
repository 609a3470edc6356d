/*
 * Answers the program's requests for nested dialogs, message boxes, file dialogs and desktop
 * actions without a screen. Each request is appended to one of the public record lists, and each
 * answer is taken from the front of a scripted queue, with a default when that queue is empty.
 * RunModal builds a HeadlessWindow for the dialog's template, opens it, hands it to the next
 * queued script, and closes it if the script did not end it.
 */
#include "headless/HeadlessServices.h"

#include <stdexcept>

#include "core/resources/DialogTemplate.h"
#include "headless/HeadlessWindow.h"
#include "platform/Dialog.h"

namespace holvinde {

// The template is looked up before anything is recorded, so an unknown template throws without
// adding to modalTemplates. If Open already ended the dialog (for instance inside OnInitDialog),
// the next script is still taken off the queue but not run, so a later modal run does not receive
// it.
int HeadlessServices::RunModal(Dialog& dialog, Dialog* owner) {
  const DialogTemplate* dialogTemplate = FindDialogTemplate(dialog.TemplateId());
  if (!dialogTemplate) throw std::logic_error("no template for dialog");
  modalTemplates.push_back(dialog.TemplateId());
  HeadlessWindow window(*dialogTemplate, *this);
  // A dialog comes up at its owner's zoom.
  if (owner && owner->HasWindow()) window.SetZoom(owner->Wnd().Zoom());
  // Without an owner window, this records the window's zoom before Open picks a fitting one.
  modalZooms.push_back(window.Zoom());
  window.Open(dialog);
  if (!modalScripts.empty()) {
    ModalScript script = std::move(modalScripts.front());
    modalScripts.pop_front();
    if (!window.Ended()) script(window);
  }
  // Close sends the Cancel command, so a script that leaves the dialog open still produces a
  // finished run with a result.
  if (!window.Ended()) window.Close();
  return window.Result();
}

int HeadlessServices::MessageBox(Dialog* /*owner*/, const std::string& text,
                                 const std::string& title, MessageBoxIcon icon) {
  messages.push_back({text, title, icon, {}});
  if (messageBoxAnswers.empty()) return 1;
  const int answer = messageBoxAnswers.front();
  messageBoxAnswers.pop_front();
  return answer;
}

int HeadlessServices::DetailedMessageBox(Dialog* owner, const std::string& text,
                                         const std::string& title, MessageBoxIcon icon,
                                         const std::string& detail) {
  // Remembering the count means the detail is written only onto an entry that this call's
  // MessageBox added.
  const size_t shown = messages.size();
  const int answer = MessageBox(owner, text, title, icon);
  if (messages.size() > shown) messages.back().detail = detail;
  return answer;
}

std::optional<std::string> HeadlessServices::OpenFileDialog(Dialog* /*owner*/,
                                                            const FileDialogOptions& options) {
  fileDialogs.push_back(options);
  if (fileDialogAnswers.empty()) return std::nullopt;
  auto answer = std::move(fileDialogAnswers.front());
  fileDialogAnswers.pop_front();
  return answer;
}

std::optional<std::string> HeadlessServices::SaveFileDialog(Dialog* owner,
                                                            const FileDialogOptions& options) {
  // Save dialogs share the open dialogs' answer queue and record list, so a test scripts both
  // kinds in the one order they are asked.
  return OpenFileDialog(owner, options);
}

void HeadlessServices::OpenWithDesktop(const std::string& file, const std::string& directory) {
  openedDocuments.push_back({file, directory});
}

void HeadlessServices::OpenUrl(const std::string& url) {
  openedUrls.push_back(url);
}

}  // namespace holvinde
