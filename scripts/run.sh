#!/usr/bin/env bash
# Builds Holvinde (release) and starts it. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DHOLVINDE_TESTS=OFF >/dev/null
cmake --build build-release -j"$(nproc)"
if [ -x build-release/bin/holvinde ]; then
  exec build-release/bin/holvinde "$@"
else
  # The window is not built yet: show the standard chart of the lowest note.
  if [ $# -eq 0 ]; then set -- show F 1; fi
  exec build-release/bin/holvinde-cli "$@"
fi
