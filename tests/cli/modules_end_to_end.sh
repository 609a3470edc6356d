#!/usr/bin/env bash
# The programs load Qt's painters and audio from their modules only when a
# command needs them:
#   modules_end_to_end.sh HOLVINDE_CLI [HOLVINDE]
# holvinde-cli links no Qt and its chart command loads the chart module from
# beside it, failing with exit status 2 and a clear line when it is missing;
# holvinde links neither Qt Multimedia nor Qt SVG.
set -u
cli=$1 window=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

libs=$(ldd "$cli") || fail "ldd $cli"
grep -q libQt6 <<<"$libs" && fail "holvinde-cli links Qt: $(grep libQt6 <<<"$libs" | tr -s ' \t\n' ' ')"
if [ -n "$window" ]; then
  libs=$(ldd "$window") || fail "ldd $window"
  grep -E -q "libQt6(Multimedia|Svg)" <<<"$libs" && fail "holvinde links Qt Multimedia or Qt SVG"
fi

# A copy of the program without its module: every other command works, the
# chart command says which module it misses.
mkdir "$work/alone"
cp "$cli" "$work/alone/holvinde-cli"
"$work/alone/holvinde-cli" show F 1 >/dev/null || fail "show without the chart module exit $?"
"$work/alone/holvinde-cli" chart "$work/a.pdf" >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 2 ] || fail "chart without its module: exit $status, not 2"
expected="holvinde-cli chart: $work/alone/libholvinde-chart.so: cannot load the chart module - cannot open shared object file: No such file or directory"
[ "$(cat "$work/err")" = "$expected" ] || fail "chart without its module said: $(cat "$work/err")"
[ -s "$work/out" ] && fail "chart without its module printed: $(cat "$work/out")"
[ -e "$work/a.pdf" ] && fail "chart without its module wrote a file"

# With the module beside it, the same copy writes the chart.
cp "$(dirname "$cli")/libholvinde-chart.so" "$work/alone/"
"$work/alone/holvinde-cli" chart "$work/a.pdf" >"$work/out" 2>"$work/err" ||
  fail "chart with its module exit $?: $(cat "$work/err")"
[ "$(head -c 5 "$work/a.pdf" 2>/dev/null)" = "%PDF-" ] || fail "chart with its module wrote no PDF"

[ "$failures" -eq 0 ] && echo "modules: all checks passed"
exit $((failures > 0))
