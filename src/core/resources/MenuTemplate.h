#pragma once

#include <string>
#include <vector>

namespace holvinde {

// Whether and how a menu item carries a check mark.
enum class MenuCheck {
  None,   // a command: never checked, whatever the program asks
  Box,    // its check box shows whether checked or not, so the item looks
          // alike in both states
  Radio,  // one of an exclusive set (the others of its popup with this kind),
          // shown as a radio item whether chosen or not
};

// One item of a menu: a command, a separator or a popup with items of its own.
struct MenuItem {
  std::string text;
  int command = 0;  // 0 for separators and popups
  bool separator = false;
  bool checked = false;
  bool greyed = false;
  MenuCheck check = MenuCheck::None;
  std::vector<MenuItem> items;
  // The key of a command whose caption names it in parentheses ("&Refresh
  // (F5)"); a key in the key column follows a tab in the text instead.
  std::string key;

  bool Checkable() const { return check != MenuCheck::None; }
};

// The browser's menu bar (menu 166): its popups in order, each item with its
// check and grey state as created and whether it can be checked.
const std::vector<MenuItem>& BrowserMenu();

// The menu bar of an id; nullptr for an id the program does not have.
const std::vector<MenuItem>* FindMenu(int menuId);

// Calls visit for every command item of the menu, depth first.
template <typename Visit>
void ForEachCommand(const std::vector<MenuItem>& menu, Visit&& visit) {
  for (const auto& item : menu) {
    if (!item.items.empty())
      ForEachCommand(item.items, visit);
    else if (!item.separator)
      visit(item);
  }
}

}  // namespace holvinde
