#!/usr/bin/env bash
# Builds the benchmarks (Release, -DHOLVINDE_BENCH=ON) and runs them: five
# repetitions of each, medians shown. Then times `wc -l` and `cat` on the
# same generated fingering file for comparison, and whole holvinde-cli runs
# against wc -l on the same files (interleaved pairs, ratio of the medians).
# Extra arguments go to the benchmark program (for example
# --benchmark_filter=Load).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh
build=build-bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DHOLVINDE_TESTS=OFF -DHOLVINDE_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target holvinde-bench holvinde-chart-bench holvinde-qt-bench \
  holvinde-score-bench holvinde-cli holvinde_dist >/dev/null

"$build/bin/holvinde-bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_display_aggregates_only=true "$@" 2>&1 | grep -v -E '_(mean|stddev|cv) '
"$build/bin/holvinde-score-bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_display_aggregates_only=true "$@" 2>&1 | grep -v -E '_(mean|stddev|cv) '
"$build/bin/holvinde-chart-bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_display_aggregates_only=true "$@" 2>&1 | grep -v -E '_(mean|stddev|cv) '
# The real window's full paint, offscreen.
QT_QPA_PLATFORM=offscreen "$build/bin/holvinde-qt-bench" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_display_aggregates_only=true 2>&1 |
  grep -v -E '_(mean|stddev|cv) '

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
input="$work/generated.txt"
"$build/bin/holvinde-bench" --write-input="$input" >/dev/null
bytes=$(stat -c %s "$input")

# Median wall time in milliseconds of five runs of a command.
median_ms() {
  local times=()
  for _ in 1 2 3 4 5; do
    local start=$EPOCHREALTIME
    "$@" >/dev/null
    local end=$EPOCHREALTIME
    times+=("$(awk -v s="$start" -v e="$end" 'BEGIN { print (e - s) * 1000 }')")
  done
  printf '%s\n' "${times[@]}" | sort -g | sed -n 3p
}
echo
echo "Same file ($bytes bytes, $(wc -l <"$input") lines), median of 5 runs:"
for tool in "wc -l" "cat"; do
  ms=$(median_ms $tool "$input")
  awk -v t="$tool" -v ms="$ms" -v b="$bytes" \
    'BEGIN { printf "  %-6s %8.2f ms  %8.1f MiB/s\n", t, ms, b / (ms / 1000) / 1048576 }'
done

# Whole processes, start-up included: holvinde-cli against wc -l on the same
# file, run in interleaved pairs (cli, wc, cli, ...) so that load which comes
# and goes on a shared machine hits both alike; the ratio of the medians.
# `check` prints its whole log (to /dev/null); `show --file` loads the file
# as a supplied one, without a log, and prints one note.
printf 'CThree lines\r\nRa\r\nNfn1\r\n' >"$work/three.txt"
for _ in $(seq 20); do cat "$input"; done >"$work/two-million.txt"
run_ms() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1 || true
  local end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", (e - s) * 1000 }'
}
median_of() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# pairs_against_wc LABEL PAIRS FILE COMMAND...: COMMAND and `wc -l FILE`.
pairs_against_wc() {
  local label=$1 pairs=$2 file=$3 a=() b=()
  shift 3
  run_ms "$@" >/dev/null; run_ms wc -l "$file" >/dev/null  # files into the page cache
  for ((i = 0; i < pairs; ++i)); do
    a+=("$(run_ms "$@")")
    b+=("$(run_ms wc -l "$file")")
  done
  awk -v l="$label" -v a="$(median_of "${a[@]}")" -v b="$(median_of "${b[@]}")" -v n="$pairs" \
    'BEGIN { printf "  %-36s %9.2f ms %8.2f ms   ratio %.2f  (%d pairs)\n", l, a, b, a / b, n }'
}
cli="$build/bin/holvinde-cli"
echo
echo "holvinde-cli / wc -l on the same file, whole processes, medians   cli        wc -l"
pairs_against_wc "check, 3 lines (goal 1.5)" 21 "$work/three.txt" "$cli" check "$work/three.txt"
pairs_against_wc "check, 2,000,000 lines (goal 4)" 7 "$work/two-million.txt" \
  "$cli" check "$work/two-million.txt"
pairs_against_wc "show --file, 2,000,000 lines" 7 "$work/two-million.txt" \
  "$cli" show --file "$work/two-million.txt" F 1
