#!/usr/bin/env bash
# Checks every tracked C++ source (templates such as *.cpp.in hold
# placeholders and are left out) against .clang-format without changing it:
#   check_format.sh CLANG_FORMAT
# Run from the repository's root. Outside a git checkout (a source tarball)
# the files under src/, tests/, bench/, fuzz/, tools/ and packaging/ are
# checked instead.
set -euo pipefail
clangFormat=$1
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find src tests bench fuzz tools packaging -name '*.cpp' -o -name '*.h' 2>/dev/null)
fi
[ "${#files[@]}" -gt 0 ] || { echo "no sources found"; exit 1; }
"$clangFormat" --dry-run -Werror "${files[@]}"
echo "${#files[@]} files checked"
