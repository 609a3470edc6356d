#pragma once

#include <string>

namespace holvinde {

class Window;

// Moves values between controls and members: with save true from the
// controls into the members, otherwise the other way.
class DataExchange {
 public:
  DataExchange(Window& window, bool save) : window_(window), save_(save) {}

  bool Saving() const { return save_; }
  // The index of the checked button of the radio group that starts at
  // firstId (-1 when none is checked).
  void Radio(int firstId, int& value);
  // A check box as a flag.
  void Check(int id, bool& value);
  void Text(int id, std::string& value);

 private:
  Window& window_;
  bool save_;
};

}  // namespace holvinde
