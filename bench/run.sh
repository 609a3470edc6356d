#!/usr/bin/env bash
# Builds the benchmarks (Release, -DHOLVINDE_BENCH=ON) and runs them: five
# repetitions of each, medians shown. Then times `wc -l` and `cat` on the
# same generated fingering file for comparison. Extra arguments go to the
# benchmark program (for example --benchmark_filter=Load).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh
build=build-bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DHOLVINDE_TESTS=OFF -DHOLVINDE_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target holvinde-bench holvinde-chart-bench holvinde-qt-bench \
  holvinde-score-bench holvinde_dist >/dev/null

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
