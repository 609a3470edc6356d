#!/usr/bin/env bash
# Checks that holvinde-cli carries none of the window's browser code:
#   check_cli_symbols.sh PATH-TO-HOLVINDE-CLI
set -euo pipefail
symbols=$(nm -C "$1")
# The listing must be the program's: its command runner is in it.
grep -q 'holvinde::cli::RunCli' <<<"$symbols" || { echo "no symbols read from $1"; exit 1; }
if found=$(grep -E 'holvinde::(FillPanes|DrawFingeringPicture|DrawFingeringPane|DrawStaff|ClearPanes|BuildVisibleList|CFingeringDlg|CInfoBoxDlg|CFindFingeringDlg)\b[^A-Za-z]' <<<"$symbols"); then
  echo "holvinde-cli links browser code:"
  echo "$found"
  exit 1
fi
echo "no browser code in holvinde-cli"
