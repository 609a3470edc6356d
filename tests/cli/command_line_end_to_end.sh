#!/usr/bin/env bash
# Runs holvinde-cli's command line as users and shells meet it: both option
# spellings and "--" in every command, "-" as standard output, the exit
# statuses and failure lines, --version, help pages in 80 columns, and the
# man page and the bash completion checked against every command's help.
#   command_line_end_to_end.sh HOLVINDE-CLI VERSION
set -u
cli=$1
version=$2
. "$(dirname "$0")/end_to_end_prologue.sh"
unset DISPLAY WAYLAND_DISPLAY

# expect STATUS ARGS...: runs holvinde-cli ARGS (stdout to out, stderr to
# err) and checks its exit status.
expect() {
  local want=$1
  shift
  "$cli" "$@" >out 2>err
  local got=$?
  [ "$got" -eq "$want" ] || fail "holvinde-cli $*: exit $got, not $want: $(head -c 300 err)"
}

commands=$("$cli" --help | sed -n '/^commands:/,/^$/p' | awk 'NR > 1 && /^  [a-z]/ { print $1 }')
[ "$(wc -w <<<"$commands")" -ge 7 ] || fail "the command list is short: $commands"
has_chart=0
grep -qx chart <<<"$commands" && has_chart=1

# --version names the project's version.
[ "$("$cli" --version)" = "holvinde-cli $version" ] || fail "--version says: $("$cli" --version)"

# --- Help pages: at most 80 columns, option descriptions at one column under 30.
"$cli" --help >help.txt || fail "--help exit $?"
for command in $commands; do
  "$cli" "$command" --help >"help-$command.txt" || fail "$command --help exit $?"
done
for page in help*.txt; do
  awk 'length($0) > 80 { print FILENAME ": line " FNR " has " length($0) " columns"; bad = 1 }
       END { exit bad }' "$page" || fail "$page is wider than 80 columns"
done
# The column of every description that starts beside its option.
columns=$(cat help-*.txt | awk '/^  --/ {
    rest = $0; sub(/^  --[^ ]*( [^ ]+)?  +/, "", rest)
    if (rest != $0 && rest != "") print length($0) - length(rest) }' | sort -u)
if [ "$(wc -l <<<"$columns")" -ne 1 ] || [ "$columns" -ge 30 ]; then
  fail "option descriptions start at columns ${columns//$'\n'/ }, not at one under 30"
fi
# Description lines of their own are at the same column.
for command in $commands; do
  sed -n '/^options:/,/^$/p' "help-$command.txt" | awk -v column="$columns" '
    NR > 1 && NF && !/^  --/ { match($0, /^ */); if (RLENGTH != column) bad = 1 }
    END { exit bad }' || fail "$command --help: a description line is not at column $columns"
done

# --- The man page and the completion know every option of every command.
"$cli" --print-man >holvinde-cli.1 || fail "--print-man exit $?"
# shellcheck source=/dev/null
source <("$cli" --print-completion) || fail "the completion script does not load"
# completions WORD...: what the completion offers for the last word.
completions() {
  COMP_WORDS=(holvinde-cli "$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _holvinde_cli
  echo "${COMPREPLY[*]}"
}
words_equal() { [ "$(tr ' ' '\n' <<<"$1" | sort)" = "$(tr ' ' '\n' <<<"$2" | sort)" ]; }

if command -v groff >/dev/null; then
  groff -man -Tutf8 -ww -z holvinde-cli.1 2>groff.txt
  [ -s groff.txt ] && fail "groff warns about the man page: $(head -3 groff.txt)"
  groff -man -Tascii -P-cbou holvinde-cli.1 >man.txt 2>/dev/null || fail "groff cannot render it"
  if command -v man >/dev/null; then
    MANWIDTH=80 man -l holvinde-cli.1 >/dev/null 2>&1 || fail "man -l cannot show the man page"
  fi
else
  echo "SKIP: groff not installed; the man page was read unrendered"
  sed -e 's/\\-/-/g' -e 's/\\f[BIR]//g' -e 's/\\ / /g' -e 's/\\%//g' holvinde-cli.1 >man.txt
fi
words_equal "$(completions "")" "$commands help --help --version" ||
  fail "the completion of the first word offers: $(completions "")"
for command in $commands; do
  grep -q "^ *$command\$" man.txt || fail "the man page has no section on $command"
  # The man page's section on the command: from its heading to the next one.
  # (A name too long for the command list's column stands there on a line
  # of its own too, further in: the section's heading is at column 3.)
  awk -v name="$command" '/^   [a-z]/ && $1 == name && NF == 1 { on = 1; next }
                          on && /^   [a-z]/ && NF == 1 { exit } on' man.txt >"man-$command.txt"
  offered=$(completions "$command" --)
  # Each option as the help shows it ("--type alto|soprano|bass"): in the
  # man page's usage whole, on one line.
  while read -r option value; do
    [ -n "$option" ] || continue
    grep -qF -- "[$option${value:+ $value}]" "man-$command.txt" ||
      fail "the man page's usage of $command lacks [$option${value:+ $value}] on one line"
    grep -qw -- "$option" <<<"$offered" || fail "completion of '$command --' lacks $option"
  done < <(sed -n '/^options:/,/^$/p' "help-$command.txt" | grep -o '^  --[a-z-]*\( [^ ]*\)\?')
  grep -qw -- --help <<<"$offered" || fail "completion of '$command --' lacks --help"
  # An option of a few words offers them after a blank and after "=".
  while read -r option values; do
    choices=${values//|/ }
    words_equal "$(completions "$command" "$option" "")" "$choices" ||
      fail "completion of '$command $option ' offers: $(completions "$command" "$option" "")"
    # Bash splits "--type=" into "--type" "=", and "--type=so" into
    # "--type" "=" "so".
    words_equal "$(completions "$command" "$option" =)" "$choices" ||
      fail "completion of '$command $option=' offers: $(completions "$command" "$option" =)"
    words_equal "$(completions "$command" "$option" = "")" "$choices" ||
      fail "completion of '$command $option= ' offers: $(completions "$command" "$option" = "")"
    prefix=${choices:0:2}
    starting=$(for choice in $choices; do [[ $choice == "$prefix"* ]] && echo "$choice"; done)
    words_equal "$(completions "$command" "$option" = "$prefix")" "$starting" ||
      fail "completion of '$command $option=$prefix' offers: $(completions "$command" "$option" = "$prefix")"
  done < <(sed -n '/^options:/,/^$/p' "help-$command.txt" |
             grep -o '^  --[a-z-]* [a-z0-9|-]*|[a-z0-9|-]*')
done

# --- Inputs for the commands.
"$cli" dump-builtin b.txt >/dev/null || fail "dump-builtin exit $?"
"$cli" tone A 1 a.wav >/dev/null || fail "tone exit $?"
cp b.txt ./--x.txt

# --- "--name value" and "--name=value" are the same in every command.
while IFS='|' read -r command option value operands; do
  [ "$command" = chart ] && [ $has_chart = 0 ] && continue
  # shellcheck disable=SC2086 # the operands are words
  "$cli" "$command" "$option" "$value" $operands >spaced.out 2>spaced.err
  spaced=$?
  # shellcheck disable=SC2086
  "$cli" "$command" "$option=$value" $operands >joined.out 2>joined.err
  joined=$?
  [ $spaced -eq 0 ] || fail "$command $option $value: exit $spaced: $(cat spaced.err)"
  [ $joined -eq $spaced ] || fail "$command $option=$value: exit $joined, not $spaced"
  cmp -s spaced.out joined.out || fail "$command $option=$value prints other than $option $value"
done <<'EOF'
show|--type|soprano|F 1
show|--names|flat|Bb 1
report|--scope|all|-
report|--octave|2|-
find|--names|flat|0 123 45/-
tone|--pitch|415|A 1 -
tone|--instrument|tenor|A 1 -
pitch|--names|flat|a.wav
chart|--paper|letter|c.pdf
EOF

# --- "--" ends the options in every command: what follows is an operand
# even when it looks like an option.
while IFS='|' read -r command args; do
  [ "$command" = chart ] && [ $has_chart = 0 ] && continue
  # shellcheck disable=SC2086
  expect 0 "$command" -- $args
done <<'EOF'
show|F 1
check|--x.txt
dump-builtin|--y.txt
report|--z.txt
find|--2-----
tone|A 1 --t.wav
pitch|a.wav
chart|--c.pdf
EOF
[ -f ./--y.txt ] && [ -f ./--z.txt ] && [ -f ./--t.wav ] || fail "an OUT after -- was not written"
expect 2 check --x.txt
grep -q "unknown option '--x.txt'" err || fail "check --x.txt: $(cat err)"
expect 2 show -- --help 1
grep -q "bad note '--help'" err || fail "show -- --help 1 printed help"

# --- Exit statuses: 2 for an input that cannot be used or a bad option, 1
# for an output that cannot be written; each failure in one line that names
# the command.
while IFS='|' read -r status command args; do
  [ "$command" = chart ] && [ $has_chart = 0 ] && continue
  # shellcheck disable=SC2086
  expect "$status" "$command" $args
  [ "$(wc -l <err)" -ge 1 ] || fail "$command $args: nothing on stderr"
  grep -qv "^holvinde-cli $command: " err &&
    fail "$command $args: a line on stderr is no failure line: $(cat err)"
  [ -s out ] && fail "$command $args: printed on stdout: $(head -c 200 out)"
done <<'EOF'
2|show|--file missing.txt F 1
2|check|missing.txt
2|report|--file missing.txt r.txt
2|find|--file missing.txt 0 123 4567
2|pitch|missing.wav
2|chart|--file missing.txt c.pdf
1|dump-builtin|nowhere/b.txt
1|report|nowhere/r.txt
1|tone|A 1 nowhere/t.wav
1|chart|nowhere/c.pdf
2|show|--bogus F 1
2|check|--bogus b.txt
2|dump-builtin|--bogus d.txt
2|report|--bogus r.txt
2|find|--bogus 0 123 4567
2|tone|--bogus A 1 t.wav
2|pitch|--bogus a.wav
2|chart|--bogus c.pdf
2|tone|Q 1 t.wav
2|show|Q 1
2|report|--note Q r.txt
EOF
# One wording for a bad note, whichever command reads it.
for args in "tone Q 1 t.wav" "show Q 1" "report --note Q r.txt"; do
  # shellcheck disable=SC2086
  "$cli" $args 2>&1 >/dev/null | sed 's/^holvinde-cli [a-z]*: //' >"note-${args%% *}.txt"
done
cmp -s note-tone.txt note-show.txt && cmp -s note-show.txt note-report.txt ||
  fail "bad notes are worded differently: $(cat note-*.txt)"
grep -q "accepted: F, F#, Gb, G, G#, Ab, A, A#, Bb, B or H, C," note-show.txt ||
  fail "the bad-note line does not list the names: $(cat note-show.txt)"
expect 0 show H 1
grep -q "^B, octave 1" out || fail "show H 1 does not show B: $(head -1 out)"

# --- "-" is standard output wherever a command writes a stream.
"$cli" dump-builtin - >dump.txt || fail "dump-builtin - exit $?"
cmp -s dump.txt b.txt || fail "dump-builtin - differs from dump-builtin FILE"
"$cli" tone A 1 - >tone.wav || fail "tone A 1 - exit $?"
cmp -s tone.wav a.wav || fail "tone A 1 - differs from tone A 1 FILE"
"$cli" report - >report.txt || fail "report - exit $?"
grep -q '^Report for Current Note' report.txt || fail "report - wrote no report"
if [ $has_chart = 1 ]; then
  expect 2 chart -
  [ ! -e ./- ] || fail "chart - wrote a file named -"
  grep -q "standard output" err || fail "chart - does not say why: $(cat err)"
fi
# Output that cannot be written is a failure of the work.
if [ -w /dev/full ]; then
  for args in "dump-builtin -" "show F 1" "tone A 1 -"; do
    # shellcheck disable=SC2086
    "$cli" $args >/dev/full 2>err
    status=$?
    [ $status -eq 1 ] || fail "$args >/dev/full: exit $status, not 1"
    grep -q "^holvinde-cli ${args%% *}: write error: No space left on device$" err ||
      fail "$args >/dev/full: $(cat err)"
  done
fi

# --- No Qt warning on stderr without a runtime folder, and none left over.
if [ $has_chart = 1 ]; then
  mkdir tmp
  env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$cli" chart q.pdf >/dev/null 2>err ||
    fail "chart without XDG_RUNTIME_DIR: exit $?"
  [ -s err ] && fail "chart without XDG_RUNTIME_DIR wrote to stderr: $(cat err)"
  [ -z "$(ls -A tmp)" ] || fail "chart left $(ls -A tmp) in the temporary folder"
fi

exit $((failures > 0))
