#include "qt/MenuBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "core/resources/ResourceIds.h"
#include "qt/QtText.h"

namespace holvinde {

namespace {

bool IsCheckMarkCommand(int command) {
  const auto& enharmonics = ids::kEnharmonicCommands;
  const auto& zooms = ids::kZoomCommands;
  return command == ids::kCmdSingleClickInfoBox || command == ids::kCmdLargeTextPanel ||
         std::find(enharmonics.begin(), enharmonics.end(), command) != enharmonics.end() ||
         std::find(zooms.begin(), zooms.end(), command) != zooms.end();
}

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
      // Items that can carry a check mark look alike whether checked,
      // unchecked or greyed.
      action->setCheckable(item.checked || IsCheckMarkCommand(item.command));
      action->setChecked(item.checked);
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
  if (checked) item.action->setCheckable(true);
  item.action->setChecked(checked);
}

}  // namespace holvinde
