#!/usr/bin/env bash
# A private PulseAudio server for the audio device tests.
#
#   pulse_server.sh start STATE_DIR [monitor-only]
#                       start a server (or keep the one running there)
#   pulse_server.sh stop STATE_DIR
#                       stop it by its process id
#
# The server needs no system or session D-Bus and runs as root too: its
# runtime folder, home and socket are its own. It has one null sink
# "holvinde_out" (48 kHz, the default output; record its sound from
# "holvinde_out.monitor") and one source "holvinde_in" that carries the
# sink's monitor as an ordinary input (the default input): what is played
# into holvinde_out is heard on holvinde_in. With "monitor-only" there is no
# holvinde_in: the sink's monitor is the default and only source, as on a
# machine whose sound card has no microphone.
#
# STATE_DIR keeps:
#   status   "ready", or why there is no server (a test that needs it skips
#            with this text)
#   mode     "full" or "monitor-only"
#   server   the address for PULSE_SERVER while the server runs
#   pid      the daemon's process id while it runs
#   log      the daemon's log
#
# Start always exits 0 (a machine without PulseAudio skips the tests, it does
# not fail them); stop exits 0 whether or not a server was running.
set -uo pipefail

usage() {
  echo "usage: $0 start STATE_DIR [monitor-only] | stop STATE_DIR" >&2
  exit 2
}
[ $# -ge 2 ] && [ $# -le 3 ] || usage
action=$1
state=$2
mode=${3:-full}
case "$mode" in full | monitor-only) ;; *) usage ;; esac
mkdir -p "$state" || exit 1
state=$(cd "$state" && pwd)

# True while the process runs; an ended daemon that its new parent has not
# reaped yet (a zombie) counts as ended.
running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}

alive() {
  local pid
  pid=$(cat "$state/pid" 2>/dev/null) || return 1
  [ -n "$pid" ] && running "$pid"
}

answers() {
  local address
  address=$(cat "$state/server" 2>/dev/null) || return 1
  timeout 5 pactl --server="$address" info >/dev/null 2>&1
}

stop_server() {
  local pid runtime
  pid=$(cat "$state/pid" 2>/dev/null)
  if [ -n "$pid" ] && running "$pid"; then
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 100); do
      running "$pid" || break
      sleep 0.05
    done
    running "$pid" && kill -KILL "$pid" 2>/dev/null
  fi
  runtime=$(cat "$state/runtime" 2>/dev/null)
  # Only the folder this script made for the server is removed.
  case "$runtime" in
    /tmp/holvinde-pulse.*) rm -rf "$runtime" ;;
  esac
  rm -f "$state/pid" "$state/server" "$state/runtime" "$state/mode"
}

fail() {
  stop_server
  echo "$1" >"$state/status"
  echo "$1" >&2
  exit 0
}

case "$action" in
  stop)
    stop_server
    echo "stopped" >"$state/status"
    exit 0
    ;;
  start) ;;
  *) usage ;;
esac

if alive && answers && [ "$(cat "$state/mode" 2>/dev/null)" = "$mode" ]; then
  echo "ready" >"$state/status"
  exit 0
fi
stop_server

for tool in pulseaudio pactl parec pacat; do
  command -v "$tool" >/dev/null ||
    fail "PulseAudio cannot start: $tool is not installed (scripts/install-packages.sh installs it)"
done

# The socket lives in a short folder of its own: a Unix socket's path has
# at most 107 bytes, and the build tree may lie deeper.
runtime=$(mktemp -d /tmp/holvinde-pulse.XXXXXX) || fail "PulseAudio cannot start: no folder in /tmp"
echo "$runtime" >"$state/runtime"
mkdir -p "$runtime/home" "$runtime/run" "$runtime/state"
chmod 700 "$runtime" "$runtime/run"

{
  echo "load-module module-native-protocol-unix socket=$runtime/native auth-anonymous=1"
  echo "load-module module-null-sink sink_name=holvinde_out rate=48000 channels=2" \
    "sink_properties=device.description=Holvinde-test-output"
  echo "set-default-sink holvinde_out"
  if [ "$mode" = full ]; then
    echo "load-module module-remap-source source_name=holvinde_in" \
      "master=holvinde_out.monitor source_properties=device.description=Holvinde-test-input"
    echo "set-default-source holvinde_in"
  else
    echo "set-default-source holvinde_out.monitor"
  fi
} >"$runtime/holvinde.pa"
echo "$mode" >"$state/mode"

# setsid keeps the daemon out of the caller's process group, so that it
# outlives the CTest fixture that starts it; the pid file names the daemon
# itself (exec keeps the shell's process id), for stop.
HOME="$runtime/home" XDG_RUNTIME_DIR="$runtime/run" XDG_CONFIG_HOME="$runtime/home" \
  PULSE_STATE_PATH="$runtime/state" PULSE_RUNTIME_PATH="$runtime/run" \
  setsid bash -c 'echo $$ >"$1"; shift; exec "$@"' _ "$state/pid" \
  pulseaudio -n -F "$runtime/holvinde.pa" --daemonize=no --exit-idle-time=-1 \
  --use-pid-file=no --realtime=no --high-priority=no --disable-shm=yes \
  --log-target=stderr --log-time=yes </dev/null >"$state/log" 2>&1 &

echo "unix:$runtime/native" >"$state/server"
for _ in $(seq 200); do
  if answers; then
    echo "ready" >"$state/status"
    exit 0
  fi
  [ -s "$state/pid" ] && ! alive && break
  sleep 0.05
done
fail "PulseAudio cannot start: $(grep -E '^E:' "$state/log" | tail -2 | tr '\n' ' ')(log: $state/log)"
