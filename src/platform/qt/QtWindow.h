#pragma once

#include <QDialog>
#include <map>
#include <string>
#include <vector>

#include "platform/DrawOp.h"
#include "platform/Window.h"
#include "platform/qt/ClientArea.h"

class QAction;
class QMenuBar;

namespace holvinde {

class Dialog;

// A dialog window on Qt Widgets, made from a template: a menu bar when the
// template names one, and the client area with one widget per control. Every
// widget's object name is "control_<id>" (static texts without an id are
// "static_<n>"), so tests find them with findChild. Events go to the
// attached Dialog; an invalidated window repaints once, later, on the event
// loop.
class QtWindow : public QDialog, public Window {
  Q_OBJECT

 public:
  QtWindow(const DialogTemplate& dialogTemplate, QWidget* owner = nullptr);
  ~QtWindow() override;

  // Attaches the dialog, runs OnInitDialog and asks for the first paint.
  void Open(Dialog& dialog);
  // Runs the window modally and returns the dialog's result.
  int RunModal();

  ClientArea* Client() const { return client_; }
  QWidget* Control(int id) const;
  QAction* MenuAction(int command) const;
  const std::vector<DrawOp>& LastPaint() const { return ops_; }
  int PaintCount() const { return paintCount_; }

  // Window
  const DialogTemplate& Template() const override { return template_; }
  void SetText(int id, const std::string& text) override;
  std::string Text(int id) const override;
  void Show(int id, bool visible) override;
  bool IsVisible(int id) const override;
  void Enable(int id, bool enabled) override;
  bool IsEnabled(int id) const override;
  void SetFocus(int id) override;
  int Focus() const override;
  Rect ControlRect(int id) const override;
  void ResizeControl(int id, int width, int height) override;
  void SetFrame(int id, bool framed) override;
  bool HasFrame(int id) const override;
  void SetChecked(int id, bool checked) override;
  bool IsChecked(int id) const override;
  void SetControlFont(int id, const FontSpec& font) override;
  void SetListItems(int id, const std::vector<std::string>& items) override;
  int ListSelection(int id) const override;
  void SetListSelection(int id, int index) override;
  Size WindowSize() const override;
  void ResizeWindow(int width, int height) override;
  void SetIcon(int iconId) override;
  bool IsMinimized() const override;
  void CheckMenuItem(int command, bool checked) override;
  bool IsMenuItemChecked(int command) const override;
  void EnableMenuItem(int command, bool enabled) override;
  bool IsMenuItemEnabled(int command) const override;
  void Invalidate() override;
  void EndDialog(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct ControlEntry {
    const ControlTemplate* layout;
    QWidget* widget;
    std::string bytes;  // the text last set, as the program gave it
    bool visible = true;
    bool framed = false;
  };

  void CreateControls();
  void CreateMenu();
  QWidget* CreateControl(const ControlTemplate& layout, int staticIndex);
  void Paint();
  void Command(int id);
  void ReportFocus(QWidget* widget);
  // Takes the focus from a control without passing it on.
  void DropFocus(ControlEntry& entry);
  int IdOf(const QObject* object) const;
  ControlEntry* Entry(int id);
  const ControlEntry* Entry(int id) const;

  const DialogTemplate& template_;
  Dialog* dialog_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  ClientArea* client_ = nullptr;
  std::map<int, ControlEntry> controls_;
  std::map<int, QAction*> actions_;
  std::vector<DrawOp> ops_;
  int focusReported_ = 0;
  int paintCount_ = 0;
  bool paintPending_ = false;
  bool ended_ = false;
  bool shownReported_ = false;
};

}  // namespace holvinde
