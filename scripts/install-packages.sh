#!/usr/bin/env bash
# Installs the Debian packages that building and testing Holvinde needs,
# skipping those already present; `--tests` adds those only the test run
# uses. Safe to run again.
set -euo pipefail

packages=(cmake g++ make pkg-config qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-multimedia-dev poppler-utils
          libgtest-dev libgmock-dev libbenchmark-dev clang clang-format libclang-rt-14-dev fonts-noto-core
          fonts-cantarell groff-base pulseaudio pulseaudio-utils appstream libexpat1-dev
          libminizip-dev xvfb xdotool)
# Only the tests need a browser: they compare an SVG chart as Chromium shows it
# with the PDF of the same chart.
if [ "${1:-}" = --tests ]; then packages+=(chromium); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
