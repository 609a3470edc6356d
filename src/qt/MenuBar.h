#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/resources/MenuTemplate.h"

class QAction;
class QMenuBar;

namespace holvinde {

// A command item of a menu bar: its action and how it carries a check mark.
struct MenuCommand {
  QAction* action = nullptr;
  MenuCheck check = MenuCheck::None;
};

// Fills the menu bar with the menu's popups and items, each with its check
// and grey state as created. Every popup's object name is "menu_<its text
// without &>", every command's action "command_<id>". A triggered item calls
// onCommand with its command. Returns the command items by command.
std::map<int, MenuCommand> FillMenuBar(QMenuBar* bar, const std::vector<MenuItem>& menu,
                                       const std::function<void(int)>& onCommand);

// Checks or unchecks a command item as far as its template lets it carry a
// mark: a plain command stays unchecked.
void SetMenuCheck(const MenuCommand& item, bool checked);

// Gives a command item a new caption (bytes, '&' before the access key),
// and a screen reader its new name.
void SetMenuItemCaption(QAction* action, const std::string& text);

}  // namespace holvinde
