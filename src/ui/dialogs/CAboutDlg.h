#pragma once

#include "platform/Dialog.h"

namespace holvinde {

// The About box (template 100): the icon, the version and the maker lines,
// OK, and "License", which shows the program's licence terms in a message
// box of its own.
class CAboutDlg : public Dialog {
 public:
  explicit CAboutDlg(Services& services);

  void OnCommand(int id) override;
};

}  // namespace holvinde
