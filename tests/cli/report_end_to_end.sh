#!/usr/bin/env bash
# Runs holvinde-cli report as a user runs it: the picture libraries come from
# the program's own folder.
set -u
cli=$1
. "$(dirname "$0")/end_to_end_prologue.sh"

"$cli" report note.txt >/dev/null || fail "text report exit $?"
[ "$(wc -l <note.txt)" -eq 7 ] || fail "current note report has $(wc -l <note.txt) lines, not 7"

"$cli" report --scope all --format rtf all.rtf >/dev/null || fail "rtf report exit $?"
[ "$(head -c 5 all.rtf)" = '{\rtf' ] || fail "no RTF prologue"
[ "$(tail -c 1 all.rtf)" = '}' ] || fail "the RTF report does not end with }"
[ "$(grep -c '^\\page\\par' all.rtf)" -eq 2 ] || fail "octaves 2 and 3 do not start new pages"
[ "$(grep -o 'pngblip' all.rtf | wc -l)" -ge 900 ] || fail "too few pictures"

"$cli" report --bogus x.txt >/dev/null 2>&1
[ $? -eq 2 ] || fail "bad flag does not exit with 2"
exit $((failures > 0))
