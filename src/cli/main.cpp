// holvinde-cli: the command-line companion of Holvinde, on the same fingering core.
#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandTable.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return holvinde::cli::RunCli(holvinde::cli::CommandTable(), args, std::cout, std::cerr);
}
