#!/usr/bin/env bash
# Runs the tone and pitch commands as a user would: write the alto's A of
# octave 1 and read it back; then give `pitch` what is no WAV recording (a
# FIFO, a folder, devices, a long file without a header) and a rate too low
# for the instrument, each refused at once with its reason and exit 2.
set -u
cli=$1
. "$(dirname "$0")/end_to_end_prologue.sh"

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

# pitch_refuses NAME FILE MESSAGE [OPTIONS...]: exit 2 within 10 s, nothing
# on standard output and one line on stderr naming the file and the reason.
pitch_refuses() {
  local name=$1 file=$2 message=$3
  shift 3
  timeout 10 "$cli" pitch "$@" "$file" >out 2>err
  local rc=$?
  [ $rc -eq 2 ] || fail "pitch of $name: exit $rc, not 2"
  [ ! -s out ] || fail "pitch of $name printed: $(head -c 200 out)"
  [ "$(cat err)" = "holvinde-cli pitch: $file: $message" ] || fail "pitch of $name said: $(head -c 300 err)"
}

mkfifo fifo.wav
pitch_refuses "a FIFO" fifo.wav "cannot open the file - not a regular file (a device, pipe or socket)"
mkdir folder.wav
pitch_refuses "a folder" folder.wav "cannot open the file - Is a directory"
# A file of 1 GiB without a header is refused on its first twelve bytes.
truncate -s 1G plain.wav
pitch_refuses "a long file without a header" plain.wav "not a WAV file (no RIFF/WAVE header)"
# Devices made here, never the real /dev: only root may make them.
if [ "$(id -u)" -eq 0 ] && mknod zero.wav c 1 5 2>/dev/null && mknod urandom.wav c 1 9 2>/dev/null; then
  pitch_refuses "a zero device" zero.wav "cannot open the file - not a regular file (a device, pipe or socket)"
  pitch_refuses "a random device" urandom.wav "cannot open the file - not a regular file (a device, pipe or socket)"
else
  echo "SKIP: not root (or mknod refused); pitch on devices not tried"
fi

# The soprano's highest notes do not fit in a recording at 8 kHz: a
# 16-bit mono header with that rate in front of the samples of a.wav (the A
# at 48 kHz read at 8 kHz is a sixth of 440 Hz, below the alto's range).
{
  printf 'RIFF\x24\x00\x01\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00'
  printf '\x40\x1f\x00\x00\x80\x3e\x00\x00\x02\x00\x10\x00data\x00\x00\x01\x00'
  tail -c +45 a.wav | head -c 65536
} >low.wav
pitch_refuses "8 kHz on the soprano" low.wav \
  "sample rate 8000 Hz is too low for the soprano: its highest note, 3951.07 Hz, needs a rate of 9878 Hz or more" \
  --type soprano
"$cli" pitch low.wav >out 2>err || fail "pitch of 8 kHz on the alto: exit $?: $(cat err)"
[ "$(head -1 out)" = "0.0 s: D2, below the range of the alto, 73.38 Hz, -0.8 cents" ] || fail "8 kHz on the alto: $(head -1 out)"

# A note below the instrument's range says so.
"$cli" pitch --type soprano a.wav >out 2>err || fail "pitch --type soprano exit $?: $(cat err)"
[ "$(sed -n 2p out)" = "0.5 s: A4, below the range of the soprano, 440.00 Hz, +0.0 cents" ] ||
  fail "below the soprano said: $(cat out)"

[ $failures -eq 0 ] && echo "all sound command checks passed"
exit $failures
