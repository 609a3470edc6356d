#!/usr/bin/env bash
# Builds the fuzzers with clang (ASan + UBSan + libFuzzer), replays the
# regression corpus, then fuzzes each target for a bounded time.
# A crash fails the run; its input is kept in fuzz/regressions/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-30}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHOLVINDE_FUZZ=ON -DHOLVINDE_SANITIZE=ON -DHOLVINDE_TESTS=OFF -DHOLVINDE_WITH_QT=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for fuzzer in build-fuzz/bin/fuzz_*; do
  name=$(basename "$fuzzer"); name=${name#fuzz_}
  seeds=fuzz/corpus/$name
  regressions=fuzz/regressions/$name
  mkdir -p "$regressions"
  work=$(mktemp -d)
  echo "=== Fuzz $name (${seconds}s) ==="
  # Known crashers first: each must now run clean.
  if compgen -G "$regressions/*" >/dev/null; then
    "$fuzzer" -runs=0 "$regressions"/* >/dev/null 2>&1 || { echo "regression input of $name fails"; status=1; }
  fi
  extra=()
  [ -d "build-fuzz/corpus/$name" ] && extra+=("build-fuzz/corpus/$name")
  if ! "$fuzzer" -max_total_time="$seconds" -print_final_stats=0 -artifact_prefix="$regressions/" \
       "$work" "$seeds" "${extra[@]}" >"$work.log" 2>&1; then
    tail -40 "$work.log"
    echo "fuzzer $name found a crash; input saved in $regressions/"
    status=1
  else
    grep -E '^(#[0-9]+ +DONE|Done)' "$work.log" | tail -1 || true
  fi
  rm -rf "$work" "$work.log"
done
exit $status
