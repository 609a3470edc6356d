#include "qt/MenuBar.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "qt/Accessibility.h"
#include "qt/QtText.h"

namespace holvinde {

namespace {

// What a screen reader says of a command item: its caption up to the key
// column, without the access-key mark (and without the key when the caption
// names it), and the key as the item's accelerator.
void DescribeForSpeech(QAction* action, const MenuItem& item) {
  const QString text = BytesToQString(item.text);
  const qsizetype tab = text.indexOf('\t');
  QString name = tab < 0 ? text : text.left(tab);
  QString key = tab < 0 ? QString() : text.mid(tab + 1);
  if (!item.key.empty()) {
    key = BytesToQString(item.key);
    const QString named = " (" + key + ")";
    if (name.endsWith(named)) name.chop(named.size());
  }
  name.replace("&&", QString(QChar(0x1F)));
  name.remove('&');
  name.replace(QChar(0x1F), '&');
  SetMenuItemSpeech(action, name, key);
}

void FillMenu(QMenu* into, const std::vector<MenuItem>& items,
              const std::function<void(int)>& onCommand, std::map<int, MenuCommand>& commands) {
  // The radio items of one popup are one exclusive set.
  QActionGroup* choices = nullptr;
  for (const auto& item : items) {
    if (item.separator) {
      into->addSeparator();
    } else if (!item.items.empty()) {
      FillMenu(into->addMenu(BytesToQString(item.text)), item.items, onCommand, commands);
    } else {
      // Described before it joins the menu, which may tell a screen reader
      // of it at once.
      auto* action = new QAction(BytesToQString(item.text), into);
      DescribeForSpeech(action, item);
      into->addAction(action);
      action->setObjectName("command_" + QString::number(item.command));
      const MenuCommand command{action, item.check};
      // An item with a box or a radio mark has it from the start, so it
      // looks alike whether checked, unchecked or greyed.
      action->setCheckable(item.check == MenuCheck::Box || item.check == MenuCheck::Radio);
      if (item.check == MenuCheck::Radio) {
        if (!choices) choices = new QActionGroup(into);
        choices->addAction(action);
      }
      SetMenuCheck(command, item.checked);
      action->setEnabled(!item.greyed);
      const int id = item.command;
      QObject::connect(action, &QAction::triggered, action, [onCommand, id] { onCommand(id); });
      commands[id] = command;
    }
  }
}

}  // namespace

void SetMenuItemCaption(QAction* action, const std::string& text) {
  MenuItem item;
  item.text = text;
  action->setText(BytesToQString(text));
  DescribeForSpeech(action, item);
}

std::map<int, MenuCommand> FillMenuBar(QMenuBar* bar, const std::vector<MenuItem>& menu,
                                       const std::function<void(int)>& onCommand) {
  std::map<int, MenuCommand> commands;
  for (const auto& popup : menu) {
    QMenu* top = bar->addMenu(BytesToQString(popup.text));
    top->setObjectName("menu_" + QString(popup.text.c_str()).remove('&'));
    FillMenu(top, popup.items, onCommand, commands);
  }
  return commands;
}

void SetMenuCheck(const MenuCommand& item, bool checked) {
  switch (item.check) {
    case MenuCheck::None:
      return;
    case MenuCheck::Box:
    case MenuCheck::Radio:
      item.action->setChecked(checked);
      return;
  }
}

}  // namespace holvinde
