#!/usr/bin/env bash
# The real program under an X server of its own (Xvfb) on a small screen:
# after each zoom step (one Ctrl+Minus, Ctrl+Plus up to the largest, then
# Ctrl+Minus back)
# the window lies inside the screen, and it grows while there is room.
# Usage: xvfb_fit.sh HOLVINDE [SCREENSHOT_DIR]
# Exit status 77 (skipped) names what is missing when xvfb-run or xdotool is.
set -uo pipefail

program=$1
shots=${2:-}
for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (apt-get install xvfb xdotool)"
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/holvinde_xvfb_XXXXXX")
trap 'rm -rf "$work"' EXIT
# The program keeps its settings beside itself: a copy in a folder of its own.
cp "$program" "$work/holvinde"
[ -n "$shots" ] && mkdir -p "$shots"

cat >"$work/inner.sh" <<'EOF'
#!/usr/bin/env bash
# Runs inside xvfb-run: WIDTH HEIGHT of the screen, then the work folder.
set -uo pipefail
width=$1 height=$2 work=$3 shots=$4
failures=0
QT_QPA_PLATFORM=xcb "$work/holvinde" >"$work/out.txt" 2>&1 &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Holvinde - Fingerings For Recorder$' | head -n 1)
if [ -z "$window" ]; then
  echo "FAIL: the window did not come up"
  cat "$work/out.txt"
  kill "$pid" 2>/dev/null
  exit 1
fi

# X, Y, WIDTH and HEIGHT of the window once it has settled.
geometry() {
  sleep 0.7
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "$X $Y $WIDTH $HEIGHT"
}

check_inside() {
  local step=$1 x y w h
  read -r x y w h < <(geometry)
  if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt "$width" ] || [ $((y + h)) -gt "$height" ]; then
    echo "FAIL: after $step the window ${w}x${h}+${x}+${y} leaves the ${width}x${height} screen"
    failures=$((failures + 1))
  else
    echo "ok: after $step the window ${w}x${h}+${x}+${y} lies inside ${width}x${height}"
  fi
  last_w=$w
}

press() {
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --clearmodifiers "$1"
}

last_w=0
check_inside "start"
# A window that starts at the largest zoom the screen holds can only grow
# after a step down (from 100 % there is none: it is the natural size).
press ctrl+minus
check_inside "Ctrl+Minus at start"
first_w=$last_w
grew=0
for step in 1 2 3 4 5 6; do
  before=$last_w
  press ctrl+plus
  check_inside "Ctrl+Plus $step"
  [ "$last_w" -gt "$before" ] && grew=1
done
[ -n "$shots" ] && command -v import >/dev/null &&
  import -window root "$shots/xvfb-${width}x${height}-largest.png"
if [ "$grew" -ne 1 ]; then
  echo "FAIL: the window never grew on Ctrl+Plus (width $first_w)"
  failures=$((failures + 1))
fi
for step in 1 2 3 4 5 6 7 8; do
  press ctrl+minus
  check_inside "Ctrl+Minus $step"
done
press ctrl+0
check_inside "Ctrl+0"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit $((failures > 0))
EOF

status=0
for screen in 1024x600 1366x768; do
  width=${screen%x*} height=${screen#*x}
  echo "== screen $screen"
  rm -f "$work/holvinde.ini"
  xvfb-run -a -s "-screen 0 ${screen}x24" bash "$work/inner.sh" "$width" "$height" "$work" "$shots" ||
    status=1
done
exit $status
