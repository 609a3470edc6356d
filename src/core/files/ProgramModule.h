#pragma once

#include <string>
#include <string_view>

namespace holvinde {

// A function of one of the program's modules: shared libraries built with the
// program that lie beside it (in the build folder and in the installed
// lib/holvinde/ alike) and are loaded only when a command first needs what
// they hold - Qt's audio for Play Note and the Tuner, the chart painter for
// charts - so starting the program loads none of their libraries.
struct ModuleFunction {
  void* address = nullptr;  // nullptr when the module or the function is missing
  std::string path;         // the module's file
  std::string reason;       // why it is missing, in the system loader's words

  explicit operator bool() const { return address != nullptr; }
  // The function as its type (a pointer to a function).
  template <typename Function>
  Function As() const {
    return reinterpret_cast<Function>(address);
  }
};

// Looks up `function` (a C name) in the module `fileName` of `directory`
// (a folder ending in '/'), loading the module on first use; it stays loaded
// until the process ends, so the function may be kept.
ModuleFunction FindModuleFunction(const std::string& directory, std::string_view fileName,
                                  std::string_view function);

// The same in the folder of the running program.
ModuleFunction FindProgramModuleFunction(std::string_view fileName, std::string_view function);

}  // namespace holvinde
