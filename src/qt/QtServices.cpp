#include "qt/QtServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>
#include <stdexcept>
#include <utility>

#include "core/files/ProgramDirectory.h"
#include "core/files/ProgramModule.h"
#include "platform/Dialog.h"
#include "qt/AudioModule.h"
#include "qt/QtText.h"
#include "qt/QtWindow.h"

namespace holvinde {

namespace {

// "Text files (*.txt)|*.txt|All files (*.*)|*.*||" to Qt's
// "Text files (*.txt);;All files (*.*)": the descriptions carry the patterns.
QString QtFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    if (!parts[i].isEmpty()) entries << parts[i];
  return entries.join(";;");
}

// A long text written as hard-wrapped paragraphs (a licence) is shown as
// paragraphs that the box wraps at its own width: the lines of a paragraph
// join with a space, paragraphs stay apart. Shorter texts keep their lines.
QString DisplayText(QString text) {
  text.replace("\r\n", "\n");
  constexpr qsizetype kLongText = 400;
  if (text.size() < kLongText || !text.contains("\n\n")) return text;
  QStringList paragraphs;
  for (const QString& paragraph : text.split("\n\n", Qt::SkipEmptyParts))
    paragraphs << paragraph.simplified();
  return paragraphs.join("\n\n");
}

}  // namespace

QWidget* QtServices::OwnerWidget(Dialog* owner) {
  if (owner && owner->HasWindow()) return dynamic_cast<QtWindow*>(&owner->Wnd());
  return QApplication::activeWindow();
}

int QtServices::RunModal(Dialog& dialog, Dialog* owner) {
  const DialogTemplate* dialogTemplate = FindDialogTemplate(dialog.TemplateId());
  if (!dialogTemplate) throw std::logic_error("no template for dialog");
  QWidget* ownerWidget = OwnerWidget(owner);
  // A dialog comes up at its owner's zoom, a window without one at the zoom
  // its dialog keeps; either way it is laid out once, at that zoom.
  const auto* ownerWindow = qobject_cast<QtWindow*>(ownerWidget);
  const int zoom = ownerWindow ? ownerWindow->Zoom() : dialog.InitialZoom();
  QtWindow window(*dialogTemplate, ownerWidget, zoom);
  window.Open(dialog);
  return window.RunModal();
}

int QtServices::MessageBox(Dialog* owner, const std::string& text, const std::string& title,
                           MessageBoxIcon icon) {
  return DetailedMessageBox(owner, text, title, icon, {});
}

int QtServices::DetailedMessageBox(Dialog* owner, const std::string& text, const std::string& title,
                                   MessageBoxIcon icon, const std::string& detail) {
  QWidget* ownerWidget = OwnerWidget(owner);
  QMessageBox box(ownerWidget);
  box.setObjectName("messagebox");
  // The box's text follows the owner's zoom.
  if (const auto* ownerWindow = qobject_cast<QtWindow*>(ownerWidget))
    box.setFont(ownerWindow->CaptionFont());
  box.setWindowTitle(BytesToQString(title));
  box.setTextFormat(Qt::PlainText);
  const QString shown = DisplayText(BytesToQString(text));
  box.setText(shown);
  // Paragraphs get a line length that reads well rather than a narrow column.
  if (shown != BytesToQString(text).replace("\r\n", "\n"))
    box.setStyleSheet("QLabel#qt_msgbox_label { min-width: 32em; }");
  if (!detail.empty()) box.setInformativeText(BytesToQString(detail));
  switch (icon) {
    case MessageBoxIcon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case MessageBoxIcon::Warning:
      box.setIcon(QMessageBox::Warning);
      break;
    case MessageBoxIcon::Error:
      box.setIcon(QMessageBox::Critical);
      break;
    case MessageBoxIcon::Question:
      box.setIcon(QMessageBox::Question);
      break;
    case MessageBoxIcon::None:
      break;
  }
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
  return kResultOk;
}

std::optional<std::string> QtServices::OpenFileDialog(Dialog* owner,
                                                      const FileDialogOptions& options) {
  const QString path = QFileDialog::getOpenFileName(OwnerWidget(owner), QString(),
                                                    QDir::currentPath(), QtFilter(options.filter));
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<std::string> QtServices::SaveFileDialog(Dialog* owner,
                                                      const FileDialogOptions& options) {
  QFileDialog dialog(OwnerWidget(owner), QString(), QDir::currentPath(), QtFilter(options.filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QString::fromStdString(options.defaultExtension));
  if (!options.initialName.empty() && options.initialName.find('*') == std::string::npos)
    dialog.selectFile(QString::fromStdString(options.initialName));
  if (!options.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

void QtServices::OpenWithDesktop(const std::string& file, const std::string& directory) {
  const QString name = QString::fromStdString(file);
  const QString path =
      QFileInfo(name).isAbsolute() ? name : QDir(QString::fromStdString(directory)).filePath(name);
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void QtServices::OpenUrl(const std::string& url) {
  // The URL is already percent-encoded; it is taken as it stands.
  QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

QtServices::QtServices() : QtServices(GetProgramDirectory()) {}

QtServices::QtServices(std::string moduleDirectory)
    : moduleDirectory_(std::move(moduleDirectory)) {}

// The sound objects go while their module is still loaded (it is never
// unloaded).
QtServices::~QtServices() = default;

AudioOutput* QtServices::Audio() {
  if (!audio_) {
    const ModuleFunction make =
        FindModuleFunction(moduleDirectory_, kAudioModuleFile, kNewAudioOutputFunction);
    if (make) audio_.reset(make.As<NewAudioOutputFunction>()());
  }
  return audio_.get();
}

AudioInput* QtServices::Microphone() {
  if (!microphone_) {
    const ModuleFunction make =
        FindModuleFunction(moduleDirectory_, kAudioModuleFile, kNewAudioInputFunction);
    if (make) microphone_.reset(make.As<NewAudioInputFunction>()());
  }
  return microphone_.get();
}

}  // namespace holvinde
