#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the result:
#   install_test.sh BUILD_DIR BUILT_HOLVINDE_CLI HAS_WINDOW(0|1)
# The files beside the program, the launchers, the desktop entry and the
# icons must be in place; the holvinde-cli launcher must give what the built
# holvinde-cli gives; the holvinde launcher must start the installed program.
set -euo pipefail
build=$1 builtCli=$2 hasWindow=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A prefix with a blank, a percent sign and a dollar sign in it: every path
# must survive quoting and the desktop entry's escaping.
prefix="$prefix/install root 100% \$x"
cmake --install "$build" --prefix "$prefix" >/dev/null

lib="$prefix/lib/holvinde"
for f in holvinde-cli normtril.txt turntril.txt learn.txt tamsket.txt german.txt \
         cyanred.rbl cyanmar.rbl grayred.rbl graymar.rbl blkwht.rbl helphtml/fileformat.htm; do
  [ -f "$lib/$f" ] || fail "$lib/$f missing"
done
[ -e "$lib/CMakeLists.txt" ] && fail "the build file of dist/ was installed"
for f in $(cd "$build/bin" && ls *.txt *.rbl) $(cd "$build/bin" && find helphtml -type f); do
  cmp -s "$build/bin/$f" "$lib/$f" || fail "$f differs from the file beside the built program"
done
[ -x "$lib/holvinde-cli" ] || fail "installed holvinde-cli is not executable"

# The launcher gives what the program in the build tree gives.
[ -x "$prefix/bin/holvinde-cli" ] || fail "launcher holvinde-cli missing or not executable"
expected=$("$builtCli" show F 1)
got=$("$prefix/bin/holvinde-cli" show F 1) || fail "launcher holvinde-cli show F 1 failed"
[ "$got" = "$expected" ] || fail "launcher holvinde-cli show F 1 differs from the built program"
# The German chart shows through show --file, with its German F.
"$prefix/bin/holvinde-cli" show --file "$lib/german.txt" F 1 | grep -q "German fingering: thumb and holes 1 to 4" ||
  fail "holvinde-cli show --file german.txt F 1 does not show the German F"
# It reads the picture libraries beside the installed program (an RTF report
# needs one), also when called through a link from elsewhere.
ln -s "$prefix/bin/holvinde-cli" "$prefix/linked-cli"
"$prefix/linked-cli" report --format rtf "$prefix/report.rtf" >/dev/null || fail "RTF report through a link failed"
head -c 6 "$prefix/report.rtf" | grep -q '{\\rtf1' || fail "RTF report has no RTF header"

# The manual page and the bash completion are the built program's own.
man="$prefix/share/man/man1/holvinde-cli.1"
completion="$prefix/share/bash-completion/completions/holvinde-cli"
if [ -f "$man" ]; then
  cmp -s "$man" <("$builtCli" --print-man) || fail "the installed man page is not the program's"
else
  fail "$man missing"
fi
if [ -f "$completion" ]; then
  cmp -s "$completion" <("$builtCli" --print-completion) ||
    fail "the installed completion is not the program's"
  bash -n "$completion" || fail "the installed completion is no bash script"
else
  fail "$completion missing"
fi

if [ "$hasWindow" = 1 ]; then
  [ -x "$lib/holvinde" ] || fail "installed holvinde missing or not executable"
  # The modules lie beside the programs, which load them from there: the
  # installed holvinde-cli writes a chart through its launcher, and neither
  # program links what its modules hold.
  for module in libholvinde-chart.so libholvinde-audio.so; do
    [ -f "$lib/$module" ] || fail "module $lib/$module missing"
  done
  (cd "$prefix" && unset DISPLAY WAYLAND_DISPLAY && "$prefix/bin/holvinde-cli" chart --octave 1 chart.svg >/dev/null) ||
    fail "installed holvinde-cli chart failed"
  grep -q "<svg" "$prefix/chart.svg" 2>/dev/null || fail "installed holvinde-cli chart wrote no SVG"
  ldd "$lib/holvinde-cli" | grep -q libQt6 && fail "installed holvinde-cli links Qt"
  ldd "$lib/holvinde" | grep -E -q "libQt6(Multimedia|Svg)" &&
    fail "installed holvinde links Qt Multimedia or Qt SVG"
  [ -x "$prefix/bin/holvinde" ] || fail "launcher holvinde missing or not executable"
  desktop="$prefix/share/applications/holvinde.desktop"
  if [ -f "$desktop" ]; then
    # Exec quotes the launcher's path: '$' takes a backslash (itself escaped
    # once more as a string value) and '%' is doubled.
    exec="$prefix/bin/holvinde"
    exec=${exec//\$/\\\\\$}
    exec=${exec//%/%%}
    grep -qxF "Exec=\"$exec\"" "$desktop" || fail "desktop entry does not run the launcher: $(grep ^Exec= "$desktop")"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ -f "$icon" ] || fail "desktop entry names a missing icon: $icon"
    grep -qx "Type=Application" "$desktop" || fail "desktop entry is no application"
  else
    fail "desktop entry missing"
  fi
  for size in 16 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/holvinde.png"
    if [ -f "$png" ]; then
      # PNG signature, then the IHDR chunk with the width and height.
      header=$(od -An -tx1 -N24 "$png" | tr -d ' \n')
      hex=$(printf '%08x' "$size")
      [ "${header:0:16}" = 89504e470d0a1a0a ] || fail "$png is no PNG"
      [ "${header:32:16}" = "$hex$hex" ] || fail "$png is not $size x $size"
    else
      fail "$png missing"
    fi
  done
  svg="$prefix/share/icons/hicolor/scalable/apps/holvinde.svg"
  grep -q "<svg" "$svg" 2>/dev/null || fail "$svg missing or no SVG"
  metainfo="$prefix/share/metainfo/io.github.holvinde.Holvinde.metainfo.xml"
  grep -q "<launchable type=\"desktop-id\">holvinde.desktop</launchable>" "$metainfo" 2>/dev/null ||
    fail "$metainfo missing or does not name the desktop entry"
  # The desktop entry's command starts the installed program through the
  # launcher (offscreen); it keeps running with its window open until it is
  # stopped here.
  # The command Exec names, with its escapes undone.
  command=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$desktop" 2>/dev/null || true)
  command=${command//\\\\\$/\$}
  command=${command//%%/%}
  [ -n "$command" ] || command="$prefix/bin/holvinde"
  QT_QPA_PLATFORM=offscreen "$command" >/dev/null 2>&1 &
  pid=$!
  running=""
  for _ in $(seq 50); do
    running=$(readlink "/proc/$pid/exe" 2>/dev/null || true)
    [ "$running" = "$lib/holvinde" ] && break
    sleep 0.1
  done
  [ "$running" = "$lib/holvinde" ] || fail "desktop entry did not start $lib/holvinde (ran: $running)"
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || fail "installed holvinde ended at start"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
fi

[ "$failures" -eq 0 ] && echo "install into a temporary prefix: all checks passed"
exit $((failures > 0))
