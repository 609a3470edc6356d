#!/usr/bin/env bash
# Peak memory (maximum resident set size) of holvinde-cli on a fingering file
# of 1 GiB: check (which prints the whole log), show --file and report --file.
#   bash bench/rss.sh [HOLVINDE_CLI] [SIZE_MIB]
# HOLVINDE_CLI defaults to build-bench/bin/holvinde-cli (bash bench/run.sh
# builds it); SIZE_MIB to 1024. The file is the built-in chart's dump repeated,
# with one refused record per copy, in a temporary folder removed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build-bench/bin/holvinde-cli}
sizeMib=${2:-1024}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cli" dump-builtin "$work/chunk.txt"
printf 'Xrefused\r\n' >>"$work/chunk.txt"
# Double the file until it is big enough, then cut it to the size.
cp "$work/chunk.txt" "$work/big.txt"
while [ "$(stat -c %s "$work/big.txt")" -lt $((sizeMib * 1024 * 1024)) ]; do
  cat "$work/big.txt" "$work/big.txt" >"$work/bigger.txt"
  mv "$work/bigger.txt" "$work/big.txt"
done
truncate -s $((sizeMib * 1024 * 1024)) "$work/big.txt"
echo "input: $(stat -c %s "$work/big.txt") bytes"

measure() {
  local name=$1; shift
  local start end
  start=$(date +%s.%N)
  /usr/bin/time -f '%M' -o "$work/rss" "$@" >/dev/null 2>"$work/err" || true
  end=$(date +%s.%N)
  printf '%-14s max RSS %6d KiB  %6.1f s\n' "$name" "$(tail -1 "$work/rss")" "$(awk "BEGIN { print $end - $start }")"
}
measure "check" "$cli" check "$work/big.txt"
measure "show --file" "$cli" show --file "$work/big.txt" F 1
measure "report --file" "$cli" report --file "$work/big.txt" --scope all "$work/report.txt"
