#include "qt/MenuBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "qt/QtText.h"

namespace holvinde {

namespace {

void FillMenu(QMenu* into, const std::vector<MenuItem>& items,
              const std::function<void(int)>& onCommand, std::map<int, MenuCommand>& commands) {
  for (const auto& item : items) {
    if (item.separator) {
      into->addSeparator();
    } else if (!item.items.empty()) {
      FillMenu(into->addMenu(BytesToQString(item.text)), item.items, onCommand, commands);
    } else {
      QAction* action = into->addAction(BytesToQString(item.text));
      action->setObjectName("command_" + QString::number(item.command));
      const MenuCommand command{action, item.check};
      // An item with a box has it from the start, so it looks alike whether
      // checked, unchecked or greyed.
      action->setCheckable(item.check == MenuCheck::Box);
      SetMenuCheck(command, item.checked);
      action->setEnabled(!item.greyed);
      const int id = item.command;
      QObject::connect(action, &QAction::triggered, action, [onCommand, id] { onCommand(id); });
      commands[id] = command;
    }
  }
}

}  // namespace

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
      item.action->setChecked(checked);
      return;
    case MenuCheck::Mark:
      // Only the checked item shows anything; an unchecked one has no box.
      item.action->setCheckable(checked);
      item.action->setChecked(checked);
      return;
  }
}

}  // namespace holvinde
