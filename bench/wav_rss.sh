#!/usr/bin/env bash
# Peak memory (maximum resident set size) and time of `holvinde-cli pitch`
# on a WAV recording of 2 GiB, and on a file of 2 GiB without a WAV header.
#   bash bench/wav_rss.sh [HOLVINDE_CLI] [SIZE_MIB]
# HOLVINDE_CLI defaults to build-bench/bin/holvinde-cli (bash bench/run.sh
# builds it); SIZE_MIB to 2048. The recording is 16-bit mono at 48 kHz: the
# alto's A of `holvinde-cli tone`, then silence up to the size. Both files
# are sparse (the silence and the zeros take no disk space) and lie in a
# temporary folder removed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build-bench/bin/holvinde-cli}
sizeMib=${2:-2048}
bytes=$((sizeMib * 1024 * 1024))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Writes the 32-bit little-endian VALUE at OFFSET of FILE.
put_u32() {
  local file=$1 offset=$2 value=$3
  printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((value & 255)) $((value >> 8 & 255)) \
    $((value >> 16 & 255)) $((value >> 24 & 255)))" |
    dd of="$file" bs=1 seek="$offset" conv=notrunc status=none
}

"$cli" tone A 1 "$work/big.wav" >/dev/null
truncate -s "$bytes" "$work/big.wav"
put_u32 "$work/big.wav" 4 $((bytes - 8))   # the RIFF chunk
put_u32 "$work/big.wav" 40 $((bytes - 44)) # the data chunk
truncate -s "$bytes" "$work/plain.bin"
echo "input: $(stat -c %s "$work/big.wav") bytes, $(((bytes - 44) / 2)) samples ($(((bytes - 44) / 96000)) s)"

measure() {
  local name=$1; shift
  local start end
  start=$(date +%s.%N)
  /usr/bin/time -f '%M' -o "$work/rss" "$@" >"$work/out" 2>"$work/err" || true
  end=$(date +%s.%N)
  printf '%-22s max RSS %6d KiB  %6.1f s  %s\n' "$name" "$(tail -1 "$work/rss")" \
    "$(awk "BEGIN { print $end - $start }")" "$(wc -l <"$work/out") lines"
  head -1 "$work/out"
  cat "$work/err"
}
measure "pitch big.wav" "$cli" pitch "$work/big.wav"
measure "pitch plain.bin" "$cli" pitch "$work/plain.bin"
