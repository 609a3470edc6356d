#!/usr/bin/env bash
# Runs the tone and pitch commands as a user would: write the alto's A of
# octave 1 and read it back.
set -u
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

"$cli" tone --type alto A 1 a.wav >out 2>err || fail "tone exit $?: $(cat err)"
[ "$(cat out)" = "Alto recorder in F: A, octave 1, 440.00 Hz" ] || fail "tone said: $(cat out)"
[ "$(head -c 4 a.wav)" = "RIFF" ] || fail "a.wav is not a WAV file"
[ "$(stat -c %s a.wav)" -eq $((44 + 72000 * 2)) ] || fail "a.wav has $(stat -c %s a.wav) bytes"

"$cli" pitch a.wav >out 2>err || fail "pitch exit $?: $(cat err)"
[ "$(wc -l <out)" -eq 3 ] || fail "pitch printed $(wc -l <out) lines, not 3"
[ "$(grep -c ': A, octave 1, 440.00 Hz, +0.0 cents$' out)" -eq 3 ] || fail "pitch said: $(cat out)"

"$cli" pitch missing.wav >out 2>err
rc=$?
[ $rc -eq 2 ] || fail "pitch of a missing file: exit $rc, not 2"

[ $failures -eq 0 ] && echo "all sound command checks passed"
exit $failures
