#!/usr/bin/env bash
# Writes that fail, run as a user meets them: every command with standard
# output on /dev/full (exit 1, "write error: REASON") and into a closed pipe
# (ended quietly by SIGPIPE); as root, a full disk under a hard-linked
# file (the old file stays exactly as it was); and 50 writers of one
# hard-linked report at once (the file is one whole report).
#   output_end_to_end.sh HOLVINDE_CLI
set -u
cli=$1
. "$(dirname "$0")/end_to_end_prologue.sh"

"$cli" dump-builtin chart.txt >/dev/null 2>&1 || fail "dump-builtin chart.txt exit $?"
"$cli" tone A 1 a.wav >/dev/null 2>&1 || fail "tone A 1 a.wav exit $?"
printf 'alto name fn1 2 5 1 2026-12-15T07:30:00Z\n' >practice.txt
printf '%s' '<score-partwise><part-list><score-part id="P1"><part-name>Recorder</part-name>' \
  '</score-part></part-list><part id="P1"><measure number="1"><note><pitch><step>F</step>' \
  '<octave>4</octave></pitch><duration>1</duration></note></measure></part></score-partwise>' \
  >piece.musicxml

commands=$("$cli" --help | sed -n '/^commands:/,/^$/p' | awk 'NR > 1 && /^  [a-z]/ { print $1 }')

# Each command with arguments that write to standard output.
cases=(
  "check chart.txt"
  "show F 1"
  "report -"
  "report --scope all -"
  "find 0_123_4567"
  "dump-builtin -"
  "tone A 1 -"
  "pitch a.wav"
  "practice-stats practice.txt"
  "piece --list piece.musicxml -"
  "show --help"
)
grep -qx chart <<<"$commands" && cases+=("chart chart.pdf")
covered=$(for args in "${cases[@]}"; do echo "${args%% *}"; done)
for command in $commands; do
  grep -qx "$command" <<<"$covered" || fail "no output case for the command $command"
done

run() {
  # The find notation is one argument with blanks.
  local args=${1//0_123_4567/0 123 4567}
  if [[ $1 == find* ]]; then
    "$cli" find "0 123 4567"
  else
    # shellcheck disable=SC2086
    "$cli" $args
  fi
}

if [ -w /dev/full ]; then
  for args in "${cases[@]}"; do
    run "$args" >/dev/full 2>err
    status=$?
    [ $status -eq 1 ] || fail "$args >/dev/full: exit $status, not 1"
    grep -qx "holvinde-cli ${args%% *}: write error: No space left on device" err ||
      fail "$args >/dev/full said: $(head -c 300 err)"
  done
else
  echo "SKIP: no writable /dev/full"
fi

# A reader that has gone before anything is written: SIGPIPE ends the
# command (status 141 in the shell), and nothing is said.
for args in "${cases[@]}"; do
  { sleep 0.2; run "$args" 2>err; echo $? >status; } | true
  status=$(cat status)
  [ "$status" -eq 141 ] || fail "$args into a closed pipe: exit $status, not 141"
  [ -s err ] && fail "$args into a closed pipe said: $(head -c 300 err)"
done
# Even when the caller ignores SIGPIPE.
(
  trap '' PIPE
  { sleep 0.2; "$cli" report --scope all - 2>err; echo $? >status; } | true
)
[ "$(cat status)" -ne 0 ] || fail "report into a closed pipe with SIGPIPE ignored: exit 0"
[ -s err ] && fail "report into a closed pipe with SIGPIPE ignored said: $(head -c 300 err)"

# --- 50 writers of one hard-linked report at once: every one succeeds and
# the file is one whole report of one of them, never a mix.
mkdir race
"$cli" report race/report.txt >/dev/null 2>&1
ln race/report.txt race/link.txt
notes=(F F# G G# A A# B C C# D D# E)
pids=()
for i in $(seq 0 49); do
  note=${notes[$((i % 12))]}
  octave=$((i % 3 + 1))
  target=race/report.txt
  [ $((i % 2)) -eq 1 ] && target=race/link.txt
  "$cli" report --scope octave --octave "$octave" --note "$note" "$target" >/dev/null 2>race/err.$i &
  pids+=($!)
done
for pid in "${pids[@]}"; do
  wait "$pid" || fail "a concurrent report writer exited $?"
done
matched=0
for octave in 1 2 3; do
  "$cli" report --scope octave --octave $octave - >race/expected.$octave 2>/dev/null
  cmp -s race/expected.$octave race/report.txt && matched=1
done
[ $matched -eq 1 ] || fail "50 concurrent writers left a report that is none of theirs"
cmp -s race/report.txt race/link.txt || fail "the two links differ"

# --- A full disk under a hard-linked file (root only: a small tmpfs in a
# private mount namespace).
if [ "$(id -u)" -ne 0 ] || ! command -v unshare >/dev/null; then
  echo "SKIP: full-disk cases need root and unshare"
elif ! unshare -m true 2>/dev/null; then
  echo "SKIP: no private mount namespace here"
else
  mkdir small
  has_chart=0
  grep -qx chart <<<"$commands" && has_chart=1
  unshare -m bash -s "$cli" "$work/small" "$work" $has_chart >full.log 2>&1 <<'INNER'
cli=$1
small=$2
writers=("dump-builtin" "report --scope all --format rtf" "tone A 1")
# An SVG chart gives the system's reason too.
[ "$4" = 1 ] && writers+=("chart --format svg")
# Outside the small file system, which is full.
out=$3/full.out
err=$3/full.err
before=$3/before
mount -t tmpfs -o size=200k tmpfs "$small" || { echo "SKIP: cannot mount"; exit 0; }
cd "$small" || exit 1
status=0
for args in "${writers[@]}"; do
  rm -f old.txt link.txt fill
  # Smaller than any of the new contents, so they need more room.
  head -c 3000 /dev/urandom >old.txt
  ln old.txt link.txt
  cp old.txt "$before"
  # Fill the disk up to a few kilobytes.
  head -c 400000 /dev/zero >fill 2>/dev/null
  # shellcheck disable=SC2086
  "$cli" $args link.txt >"$out" 2>"$err"
  got=$?
  if [ $got -ne 1 ]; then echo "FAIL: $args on a full disk: exit $got, not 1 ($(df -k . | tail -1))"; status=1; fi
  grep -q "No space left on device" "$err" || { echo "FAIL: $args said: $(cat "$err")"; status=1; }
  cmp -s "$before" old.txt || { echo "FAIL: $args on a full disk changed the old file"; status=1; }
done
exit $status
INNER
  [ $? -eq 0 ] || fail "full disk: $(cat full.log)"
  grep -q SKIP full.log && cat full.log
fi

[ $failures -eq 0 ] && echo "all output checks passed"
exit $((failures > 0))
