#!/usr/bin/env bash
# Checks that every source under src/ includes only from its own layer and
# the layers below it, and that only qt/ includes Qt:
#   check_layers.sh
# Run from the repository's root. Prints each include that breaks the table.
set -euo pipefail

core_all="core/data core/io core/sound core/files core/resources core/reports core/charts core/settings core/practice core/score"
# Folder -> the include prefixes its files may use.
declare -A allowed=(
  [core/data]="core/data"
  [core/io]="core/io"
  [core/sound]="core/data core/io core/sound"
  [core/files]="core/data core/io core/files"
  [core/resources]="core/data core/sound core/resources"
  [core/reports]="core/data core/io core/files core/sound core/resources core/reports"
  [core/charts]="core/data core/io core/files core/sound core/resources core/reports core/charts"
  [core/settings]="core/data core/io core/sound core/resources core/settings"
  [core/practice]="core/data core/io core/sound core/files core/resources core/reports core/charts core/practice"
  # Scores of a piece: read, summarised for an instrument, made a chart.
  [core/score]="core/data core/io core/files core/sound core/resources core/reports core/charts core/score"
  [platform]="$core_all platform"
  [ui/browser]="$core_all platform ui/browser"
  [ui/dialogs]="$core_all platform ui/browser ui/dialogs"
  [ui/app]="$core_all platform ui/browser ui/dialogs ui/app"
  [qt]="$core_all platform ui/browser ui/app qt"
  # The command line is the core's; only its chart command draws, through
  # the chart writer of qt/.
  [cli]="$core_all cli qt/ChartWriter.h"
)
qt_allowed="qt"

layer_of() {
  local path=${1#src/}
  case $path in
    core/*/*) echo "${path%%/*}/$(echo "$path" | cut -d/ -f2)" ;;
    ui/*/*) echo "ui/$(echo "$path" | cut -d/ -f2)" ;;
    *) echo "${path%%/*}" ;;
  esac
}

status=0
checked=0
while IFS= read -r file; do
  layer=$(layer_of "$file")
  if [ -z "${allowed[$layer]+set}" ]; then
    echo "$file: folder '$layer' is not in the layer table"
    status=1
    continue
  fi
  checked=$((checked + 1))
  while IFS= read -r line; do
    include=$(sed -E 's/^#include [<"]([^">]+)[">].*/\1/' <<<"$line")
    if [[ $line == *'<'* ]]; then
      # System headers: Qt's only in qt/.
      if [[ $include =~ ^Q[A-Za-z]*(/|$) ]] && [ "$layer" != "$qt_allowed" ]; then
        echo "$file: includes Qt ($include) outside qt/"
        status=1
      fi
      continue
    fi
    ok=0
    for prefix in ${allowed[$layer]}; do
      if [[ $include == "$prefix" || $include == "$prefix"/* ]]; then ok=1; break; fi
    done
    if [ $ok -eq 0 ]; then
      echo "$file: includes $include, outside what '$layer' may use"
      status=1
    fi
  done < <(grep -E '^#include [<"]' "$file" || true)
done < <(if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
           git ls-files 'src/*.cpp' 'src/*.h' 'src/*.in'
         else
           find src -name '*.cpp' -o -name '*.h' -o -name '*.in'
         fi)
[ "$checked" -gt 0 ] || { echo "no sources found"; exit 1; }
[ $status -eq 0 ] && echo "$checked files keep to their layers"
exit $status
