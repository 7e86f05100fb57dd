#!/usr/bin/env bash
# The Wine side of the Windows build's tests: one prefix for the whole run, with its own wineserver
# and its own virtual X display, and every Wine step under a time limit.
# Usage: wine.sh PREFIX start            starts the display and the wineserver, makes a fresh prefix
#        wine.sh PREFIX run SECONDS PROGRAM [ARGS...]   runs a Windows program in it
#        wine.sh PREFIX stop             stops both by their PIDs and removes the prefix
set -u
prefix=$1
step=$2
shift 2

export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all
# No sound or MIDI drivers (the kit is not there), no menu entries or file associations on the
# desktop, and no offers to install .NET or a browser engine.
export WINEDLLOVERRIDES="winealsa.drv,winepulse.drv,wineoss.drv=d;winemenubuilder.exe=d;mscoree,mshtml=d"
pidfile=$prefix.wineserver.pid
xvfb_pidfile=$prefix.xvfb.pid
display_file=$prefix.display

stop_pid() {
  local pid=$1
  if kill "$pid" 2>/dev/null; then
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || return 0
      sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null
  fi
  return 0
}

stop_server() {
  if [ -f "$pidfile" ]; then
    pid=$(cat "$pidfile")
    # The server ends the prefix's own processes (its services would outlive a bare kill), then
    # itself; the PID makes sure it is gone.
    timeout -k 5 30 wineserver --kill </dev/null >/dev/null 2>&1
    stop_pid "$pid"
    rm -f "$pidfile"
  fi
  if [ -f "$xvfb_pidfile" ]; then
    stop_pid "$(cat "$xvfb_pidfile")"
    rm -f "$xvfb_pidfile" "$display_file"
  fi
}

case $step in
start)
  stop_server  # one left by a run that was cut short
  rm -rf "$prefix"
  mkdir -p "$prefix"
  # A display of our own, on a number the server picks; Wine's desktop takes the screen size it
  # finds at the first start, so the display comes first.
  setsid Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$display_file" </dev/null >"$prefix.xvfb.log" 2>&1 &
  echo $! >"$xvfb_pidfile"
  for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  if [ ! -s "$display_file" ]; then
    cat "$prefix.xvfb.log"
    echo "Xvfb did not start"
    exit 1
  fi
  export DISPLAY=:$(cat "$display_file")
  # A persistent server, in a session of its own so that it holds none of the test's output open.
  setsid wineserver --foreground --persistent </dev/null >"$prefix.wineserver.log" 2>&1 &
  echo $! >"$pidfile"
  # The first start lays out the prefix, which takes a while; later steps find it ready.
  if ! timeout -k 10 240 wineboot --init </dev/null >"$prefix.wineboot.log" 2>&1; then
    cat "$prefix.wineboot.log"
    echo "wineboot did not make the prefix"
    exit 1
  fi
  echo "Wine prefix ready: $prefix (wineserver $(cat "$pidfile"), display $DISPLAY)"
  ;;
run)
  seconds=$1
  shift
  if [ ! -f "$pidfile" ] || [ ! -s "$display_file" ]; then
    echo "no Wine prefix: run the start step first"
    exit 1
  fi
  export DISPLAY=:$(cat "$display_file")
  timeout -k 10 "$seconds" wine "$@" </dev/null
  status=$?
  [ "$status" -eq 124 ] && echo "$* did not finish within $seconds s under Wine"
  exit "$status"
  ;;
stop)
  # The server's folder for this prefix, named after the prefix's device and inode, goes too.
  if [ -d "$prefix" ]; then
    id=$(printf 'server-%x-%x' "$(stat -c %d "$prefix")" "$(stat -c %i "$prefix")")
  fi
  stop_server
  if [ -n "${id:-}" ]; then
    for dir in "${TMPDIR:-/tmp}"/wine-*/"$id"; do
      [ -d "$dir" ] && rm -rf "$(dirname "$dir")"
    done
  fi
  rm -rf "$prefix" "$prefix.wineserver.log" "$prefix.wineboot.log" "$prefix.xvfb.log"
  ;;
*)
  echo "unknown step $step"
  exit 2
  ;;
esac
