#!/usr/bin/env bash
# Builds Holvinde twice, a normal build and an AddressSanitizer +
# UndefinedBehaviorSanitizer build, and runs the whole test suite in both.
# Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh --tests

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# CTest starts and stops the audio tests' PulseAudio servers
# (tests/audio/pulse_server.sh); a run cut short still stops them here.
stop_audio_servers() {
  local dir server
  for dir in build build-asan; do
    for server in pulse-server pulse-monitor-only; do
      [ -d "$dir/tests/audio/$server" ] &&
        bash tests/audio/pulse_server.sh stop "$dir/tests/audio/$server" >/dev/null
    done
  done
  return 0
}
trap stop_audio_servers EXIT

status=0
run_suite() {
  local dir=$1; shift
  echo "=== Build $dir ==="
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  echo "=== Tests $dir ==="
  ctest --test-dir "$dir" --output-on-failure -j"$jobs" 2>&1 | tee "$dir/ctest.log" \
    || status=1
}

run_suite build -DCMAKE_BUILD_TYPE=Debug
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DHOLVINDE_SANITIZE=ON

echo "=== Fuzzers ==="
bash scripts/fuzz.sh || status=1

echo "=== Summary ==="
for dir in build build-asan; do
  echo "$dir: $(grep -E 'tests passed|tests failed' "$dir/ctest.log" | tail -1)"
done
# The last CTest summary line closes the run.
grep -E 'tests passed|tests failed' build-asan/ctest.log | tail -1
exit $status
