#!/usr/bin/env bash
# Time to the first painted window, offscreen: the holvinde program next to
# a bare Qt Widgets dialog built by the same project. Each probe is the
# program with a hook that ends the process right after its window's first
# paint (bench/FirstPaintProbe.cpp), so the time from launch to exit is the
# time to the first painted window, library loading included. Five runs
# each (after one warm-up run); medians and their ratio.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh
build=build-bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DHOLVINDE_TESTS=OFF -DHOLVINDE_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target holvinde-startup-probe bare-qt-startup-probe \
  holvinde_dist >/dev/null
export QT_QPA_PLATFORM=offscreen

# Runs a probe once; it must end by its first-paint hook, which prints
# "painted", within 30 s.
run_probe() {
  local out
  out=$(timeout 30 "$1" 2>/dev/null) || true
  [ "$out" = painted ] || { echo "$1 did not end at its first paint" >&2; exit 1; }
}

# Sets runs (the five times in milliseconds) and median.
measure() {
  local program=$1 times=()
  run_probe "$program"  # warm-up: libraries into the page cache
  for _ in 1 2 3 4 5; do
    local start=$EPOCHREALTIME
    run_probe "$program"
    local end=$EPOCHREALTIME
    times+=("$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f", (e - s) * 1000 }')")
  done
  runs="${times[*]}"
  median=$(printf '%s\n' "${times[@]}" | sort -g | sed -n 3p)
}

echo "time to first painted window (offscreen), ms"
measure "$build/bin/holvinde-startup-probe"
holvindeMedian=$median
printf '  %-15s runs: %-32s median: %s\n' holvinde "$runs" "$median"
measure "$build/bin/bare-qt-startup-probe"
bareMedian=$median
printf '  %-15s runs: %-32s median: %s\n' "bare Qt dialog" "$runs" "$median"
awk -v h="$holvindeMedian" -v b="$bareMedian" 'BEGIN { printf "  ratio holvinde / bare: %.2f\n", h / b }'

# The same at View > Zoom 200 %: the zoom is read from holvinde.ini beside the
# program; an existing file is put back afterwards.
ini="$build/bin/holvinde.ini"
saved=""
if [ -e "$ini" ]; then saved=$(mktemp); cp "$ini" "$saved"; fi
restore() { if [ -n "$saved" ]; then mv "$saved" "$ini"; else rm -f "$ini"; fi; }
trap restore EXIT
printf '[Settings]\r\nType=0\r\nOctave=0\r\nDisplayTrill=1\r\nEnharmonics=0\r\nOneClk=0\r\nExpand=0\r\nFile=5\r\nZoom=200\r\n' >"$ini"
measure "$build/bin/holvinde-startup-probe"
zoomMedian=$median
printf '  %-15s runs: %-32s median: %s\n' "holvinde 200 %" "$runs" "$median"
awk -v h="$zoomMedian" -v b="$bareMedian" 'BEGIN { printf "  ratio holvinde 200 %% / bare: %.2f\n", h / b }'
