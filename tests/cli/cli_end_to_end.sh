#!/usr/bin/env bash
# Runs holvinde-cli as a file author would: write the built-in chart, check
# it, then check a file with a bad line and a file that does not exist.
set -u
cli=$1
. "$(dirname "$0")/end_to_end_prologue.sh"

"$cli" dump-builtin b.txt || fail "dump-builtin exit $?"
[ "$(wc -l <b.txt)" -eq 427 ] || fail "dump has $(wc -l <b.txt) lines, not 427"
[ "$(grep -c $'\r$' b.txt)" -eq 427 ] || fail "dump lines do not all end in CR LF"

"$cli" check b.txt >out 2>err
rc=$?
[ $rc -eq 0 ] || fail "check of the dump: exit $rc"
[ "$(tail -c 11 out)" = $'\r\n0 errors' ] || fail "check of the dump does not end in 0 errors"
[ ! -s err ] || fail "check of the dump wrote to stderr: $(cat err)"

printf 'Nfn1\r\nXyz\nF00dmGood\r\n' >bad.txt
"$cli" check bad.txt >out 2>err
rc=$?
[ $rc -eq 1 ] || fail "check of a bad file: exit $rc, not 1"
printf 'Nfn1\r\nXyz\r\n->ERROR on line above: Invalid record code (column 1)\r\nF00dmGood\r\n1 errors\n' >expected
cmp -s expected out || fail "log of the bad file differs: $(od -c out)"

"$cli" check missing.txt >out 2>err
rc=$?
[ $rc -eq 2 ] || fail "check of a missing file: exit $rc, not 2"
[ ! -s out ] || fail "check of a missing file printed a log"
grep -q 'missing.txt: Requested file does not exist' err || fail "no message for the missing file: $(cat err)"

"$cli" check b.txt bad.txt >/dev/null 2>&1
rc=$?
[ $rc -eq 1 ] || fail "good and bad file: exit $rc, not 1"
"$cli" check bad.txt missing.txt >/dev/null 2>&1
rc=$?
[ $rc -eq 2 ] || fail "bad and missing file: exit $rc, not 2"

# Inputs that never end or never open are refused at once (timeout stops a
# run that would hang, with exit 124).
mkfifo pipe
for input in pipe /dev/zero /dev/urandom; do
  timeout 5 "$cli" check "$input" >out 2>err
  rc=$?
  [ $rc -eq 2 ] || fail "check of $input: exit $rc, not 2"
  grep -q "$input: Cannot open input file (Used by another program?) - not a regular file" err ||
    fail "no reason for $input: $(cat err)"
done
timeout 5 "$cli" show --file pipe F 1 >/dev/null 2>&1
rc=$?
[ $rc -eq 2 ] || fail "show --file of a FIFO: exit $rc, not 2"

# The dump follows a link, keeps the mode and goes through a FIFO whole.
cp b.txt private.txt
chmod 600 private.txt
ln -s private.txt link.txt
"$cli" dump-builtin link.txt || fail "dump-builtin through a link: exit $?"
[ -L link.txt ] || fail "the link was replaced"
[ "$(stat -c %a private.txt)" = 600 ] || fail "mode of the dumped file is $(stat -c %a private.txt)"
cat pipe >from-pipe &
reader=$!
if ! timeout 5 "$cli" dump-builtin pipe; then
  fail "dump-builtin into a FIFO failed"
  # Open and close the FIFO once, so the reader sees its end.
  timeout 2 sh -c 'exec 3>pipe' || true
fi
wait $reader
[ "$(wc -l <from-pipe)" -eq 427 ] || fail "the FIFO passed $(wc -l <from-pipe) lines, not 427"
[ -p pipe ] || fail "the FIFO was replaced"
"$cli" dump-builtin /dev/stdout | cmp -s - b.txt || fail "dump-builtin /dev/stdout differs"

[ ! -e hvdlog.txt ] || fail "check wrote hvdlog.txt"
exit $((failures > 0))
