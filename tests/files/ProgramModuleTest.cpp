#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "core/files/ProgramDirectory.h"
#include "core/files/ProgramModule.h"

namespace holvinde {
namespace {

constexpr const char* kTestModule = "libholvinde-test-module.so";

// The test module lies beside the test program, as the program's modules lie
// beside it.
TEST(ProgramModule, FindsAnExportedFunctionBesideTheProgram) {
  const ModuleFunction answer =
      FindProgramModuleFunction(kTestModule, "holvinde_test_module_answer");
  ASSERT_TRUE(answer) << answer.reason;
  EXPECT_EQ(answer.path, GetProgramDirectory() + kTestModule);
  EXPECT_EQ(answer.reason, "");
  EXPECT_EQ(answer.As<int (*)()>()(), 42);
}

TEST(ProgramModule, SaysWhyAModuleOrFunctionIsMissing) {
  const test::TempFolder folder;
  folder.Write("libnot-a-module.so", "not a shared library");
  struct Case {
    const char* name;
    std::string directory;
    std::string file;
    const char* function;
    std::string path;
    std::string reason;
  };
  const std::string here = GetProgramDirectory();
  const Case cases[] = {
      {"no such file", folder.Path(), kTestModule, "holvinde_test_module_answer",
       folder.Path() + kTestModule, "cannot open shared object file: No such file or directory"},
      {"not a shared library", folder.Path(), "libnot-a-module.so", "f",
       folder.Path() + "libnot-a-module.so", "file too short"},
      {"no such function", here, kTestModule, "holvinde_no_such_function", here + kTestModule,
       "undefined symbol: holvinde_no_such_function"},
      // A bare name would let the system search its own library folders.
      {"unknown folder", "", "libc.so.6", "printf", "libc.so.6", "the program's folder is unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ModuleFunction found = FindModuleFunction(c.directory, c.file, c.function);
    EXPECT_FALSE(found);
    EXPECT_EQ(found.address, nullptr);
    EXPECT_EQ(found.path, c.path);
    EXPECT_NE(found.reason.find(c.reason), std::string::npos) << found.reason;
    // The module's path is reported on its own, not again in the reason.
    EXPECT_EQ(found.reason.find(c.path + ":"), std::string::npos) << found.reason;
  }
}

}  // namespace
}  // namespace holvinde
