#include "core/files/ProgramModule.h"

#include <dlfcn.h>

#include "core/files/ProgramDirectory.h"

namespace holvinde {

namespace {

// The loader's last error without the module's path in front ("PATH: cannot
// open shared object file: ..."), as the path is reported on its own.
std::string LoaderReason(const std::string& path) {
  const char* error = ::dlerror();
  std::string reason = error != nullptr ? error : "unknown error";
  const std::string prefix = path + ": ";
  if (reason.compare(0, prefix.size(), prefix) == 0) reason.erase(0, prefix.size());
  return reason;
}

}  // namespace

ModuleFunction FindModuleFunction(const std::string& directory, std::string_view fileName,
                                  std::string_view function) {
  ModuleFunction found;
  found.path = directory + std::string(fileName);
  if (directory.empty()) {
    // A bare name would make the system search its own library folders.
    found.reason = "the program's folder is unknown";
    return found;
  }
  // RTLD_LOCAL: the module's own copies of the core stay its own. The handle
  // is never closed; Qt's libraries do not expect to be unloaded.
  void* module = ::dlopen(found.path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    found.reason = LoaderReason(found.path);
    return found;
  }
  found.address = ::dlsym(module, std::string(function).c_str());
  if (found.address == nullptr) found.reason = LoaderReason(found.path);
  return found;
}

ModuleFunction FindProgramModuleFunction(std::string_view fileName, std::string_view function) {
  return FindModuleFunction(GetProgramDirectory(), fileName, function);
}

}  // namespace holvinde
