// holvinde-cli: the command-line companion of Holvinde, on the same fingering core.
#include "cli/CommandTable.h"
#include "cli/StandardOutput.h"

int main(int argc, char** argv) {
  return holvinde::cli::RunCliMain(holvinde::cli::CommandTable(), argc, argv);
}
