// A module for ProgramModuleTest: one exported C function.
extern "C" __attribute__((visibility("default"))) int holvinde_test_module_answer() {
  return 42;
}
