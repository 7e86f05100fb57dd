#!/usr/bin/env bash
# The Wine side of the Windows build's tests: one prefix for the whole run, its own wineserver, and
# every Wine step under a time limit.
# Usage: wine.sh PREFIX start            makes a fresh prefix and starts its wineserver
#        wine.sh PREFIX run SECONDS PROGRAM [ARGS...]   runs a Windows program in it
#        wine.sh PREFIX stop             stops that wineserver by its PID and removes the prefix
set -u
prefix=$1
step=$2
shift 2

export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all
# No sound or MIDI drivers (the kit is not there), no menu entries or file associations on the
# desktop, and no offers to install .NET or a browser engine.
export WINEDLLOVERRIDES="winealsa.drv,winepulse.drv,wineoss.drv=d;winemenubuilder.exe=d;mscoree,mshtml=d"
pidfile=$prefix.wineserver.pid

case $step in
start)
  if [ -f "$pidfile" ]; then
    kill "$(cat "$pidfile")" 2>/dev/null
    rm -f "$pidfile"
  fi
  rm -rf "$prefix"
  mkdir -p "$prefix"
  # A persistent server, in a session of its own so that it holds none of the test's output open.
  setsid wineserver --foreground --persistent </dev/null >"$prefix.wineserver.log" 2>&1 &
  echo $! >"$pidfile"
  # The first start lays out the prefix, which takes a while; later steps find it ready.
  if ! timeout -k 10 240 wineboot --init </dev/null >"$prefix.wineboot.log" 2>&1; then
    cat "$prefix.wineboot.log"
    echo "wineboot did not make the prefix"
    exit 1
  fi
  echo "Wine prefix ready: $prefix (wineserver $(cat "$pidfile"))"
  ;;
run)
  seconds=$1
  shift
  if [ ! -f "$pidfile" ]; then
    echo "no Wine prefix: run the start step first"
    exit 1
  fi
  timeout -k 10 "$seconds" wine "$@" </dev/null
  status=$?
  [ "$status" -eq 124 ] && echo "$* did not finish within $seconds s under Wine"
  exit "$status"
  ;;
stop)
  if [ -f "$pidfile" ]; then
    pid=$(cat "$pidfile")
    kill "$pid" 2>/dev/null
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null
    rm -f "$pidfile"
  fi
  rm -rf "$prefix" "$prefix.wineserver.log" "$prefix.wineboot.log"
  ;;
*)
  echo "unknown step $step"
  exit 2
  ;;
esac
