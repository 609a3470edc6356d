#!/usr/bin/env bash
# Time to the first painted window, offscreen: the holvinde program next to
# a bare Qt Widgets dialog built by the same project. Each probe is the
# program with a hook that ends the process right after its window's first
# paint (bench/FirstPaintProbe.cpp), so the time from launch to exit is the
# time to the first painted window, library loading included.
# HOLVINDE_BENCH_SCREEN=small keeps Qt's own 800 x 600 offscreen screen.
#
# The machine is shared, so the two are run in interleaved pairs (holvinde,
# bare dialog, holvinde, ...) and compared by the ratio of their medians:
# load that comes and goes hits both alike. Then the same at View > Zoom
# 200 %. Then the floor under the window's start: a dialog with one plain
# Qt widget per control of the browser's template and its menu bar, and no
# work of the program's own (bench/ControlsFloorDialog.cpp), against the
# bare dialog and against holvinde. Last, whole holvinde-cli runs against `wc -l`: `check` of a 3-line
# file, and `check` of two million lines (its log to /dev/null).
#   bash bench/startup.sh [PAIRS]          (default 15 pairs)
# HOLVINDE_BENCH_BIN=DIR measures the programs in DIR instead of building.
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=${1:-15}
if [ -n "${HOLVINDE_BENCH_BIN:-}" ]; then
  bin=$HOLVINDE_BENCH_BIN
else
  bash scripts/install-packages.sh
  build=build-bench
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DHOLVINDE_TESTS=OFF -DHOLVINDE_BENCH=ON >/dev/null
  cmake --build "$build" -j"$(nproc)" --target holvinde-startup-probe bare-qt-startup-probe controls-floor-startup-probe \
    holvinde-cli holvinde-bench holvinde_dist >/dev/null
  bin=$build/bin
fi
work=$(mktemp -d)
# Qt's offscreen screen is 800 x 600 unless told otherwise, and the window
# takes the largest zoom that fits its screen: on that screen it would come
# up at about half its size whatever the zoom asked. A 4K screen, as the
# window tests use, holds it at 100 % and at 200 %. Both programs get it.
printf '{"screens": [{"name": "large", "x": 0, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96}]}\n' \
  >"$work/screens.json"
export QT_QPA_PLATFORM="offscreen:configfile=$work/screens.json"
if [ "${HOLVINDE_BENCH_SCREEN:-}" = small ]; then export QT_QPA_PLATFORM=offscreen; fi

# The zoom is read from holvinde.ini beside the program; an existing file is
# put back afterwards.
ini="$bin/holvinde.ini"
saved=""
if [ -e "$ini" ]; then saved=$(mktemp); cp "$ini" "$saved"; fi
cleanup() {
  if [ -n "$saved" ]; then mv "$saved" "$ini"; else rm -f "$ini"; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Milliseconds of one whole run of a command (output discarded).
time_ms() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1 || true
  local end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.2f", (e - s) * 1000 }'
}

# Runs a probe once; it must end by its first-paint hook, which prints
# "painted", within 30 s.
run_probe() {
  local out
  out=$(timeout 30 "$@" 2>/dev/null) || true
  [ "$out" = painted ] || { echo "$1 did not end at its first paint" >&2; exit 1; }
}
probe_ms() {
  local start=$EPOCHREALTIME
  run_probe "$@"
  local end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.2f", (e - s) * 1000 }'
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Interleaved pairs of two commands (each a function name); prints both
# medians and their ratio.
pairs_of() {
  local label=$1 first=$2 second=$3 a=() b=()
  "$first" >/dev/null; "$second" >/dev/null  # warm-up: libraries into the page cache
  for ((i = 0; i < pairs; ++i)); do
    a+=("$("$first")")
    b+=("$("$second")")
  done
  local ma mb
  ma=$(median "${a[@]}")
  mb=$(median "${b[@]}")
  awk -v l="$label" -v a="$ma" -v b="$mb" -v n="$pairs" \
    'BEGIN { printf "  %-34s %8.2f ms %8.2f ms   ratio %.2f  (%d pairs)\n", l, a, b, a / b, n }'
}

holvinde() { probe_ms "$bin/holvinde-startup-probe"; }
bare() { probe_ms "$bin/bare-qt-startup-probe"; }
floor() { probe_ms "$bin/controls-floor-startup-probe"; }
floor200() { probe_ms "$bin/controls-floor-startup-probe" 200; }

echo "medians of interleaved pairs, ms                  first      second"
rm -f "$ini"
pairs_of "first paint: holvinde / bare Qt" holvinde bare
printf '[Settings]\r\nType=0\r\nOctave=0\r\nDisplayTrill=1\r\nEnharmonics=0\r\nOneClk=0\r\nExpand=0\r\nFile=5\r\nZoom=200\r\n' >"$ini"
pairs_of "first paint 200 %: holvinde / bare" holvinde bare
rm -f "$ini"
# The floor: the browser's controls as plain Qt widgets, nothing else.
pairs_of "first paint: controls floor / bare" floor bare
pairs_of "first paint: holvinde / floor" holvinde floor
printf '[Settings]\r\nType=0\r\nOctave=0\r\nDisplayTrill=1\r\nEnharmonics=0\r\nOneClk=0\r\nExpand=0\r\nFile=5\r\nZoom=200\r\n' >"$ini"
pairs_of "first paint 200 %: floor / bare" floor200 bare
pairs_of "first paint 200 %: holvinde / floor" holvinde floor200
rm -f "$ini"

# holvinde-cli as a whole process against wc -l.
printf 'CThree lines\r\nRa\r\nNfn1\r\n' >"$work/three.txt"
"$bin/holvinde-bench" --write-input="$work/generated.txt" >/dev/null
for _ in $(seq 20); do cat "$work/generated.txt"; done >"$work/two-million.txt"
cliSmall() { time_ms "$bin/holvinde-cli" check "$work/three.txt"; }
wcSmall() { time_ms wc -l "$work/three.txt"; }
cliHelp() { time_ms "$bin/holvinde-cli" --help; }
cliBig() { time_ms "$bin/holvinde-cli" check "$work/two-million.txt"; }
wcBig() { time_ms wc -l "$work/two-million.txt"; }
pairs_of "holvinde-cli check 3 lines / wc -l" cliSmall wcSmall
pairs_of "holvinde-cli --help / wc -l" cliHelp wcSmall
pairs=$(( pairs < 5 ? pairs : 5 ))
pairs_of "check $(wc -l <"$work/two-million.txt") lines / wc -l" cliBig wcBig
