#!/usr/bin/env bash
# Runs the program's smoke test in a real window under Xvfb and checks what a CI job relies on: the exit
# status, the exact line on standard output, and that the user's settings file is left as it was.
# Usage: smoke_run.sh PROGRAM WIDTHxHEIGHT [program options...]
set -u
program=$1
size=$2
shift 2

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/appdata/Stickwise" "$home/config/Stickwise"
settings='{
  "dark_mode": false
}
'
printf '%s' "$settings" > "$home/appdata/Stickwise/settings.json"
printf '%s' "$settings" > "$home/config/Stickwise/settings.json"
before=$(cd "$home" && find . | sort)

out=$(HOME="$home" XDG_CONFIG_HOME="$home/config" APPDATA="$home/appdata" MESA_SHADER_CACHE_DISABLE=true \
      timeout -k 5 60 xvfb-run -a -s "-screen 0 1280x1024x24" "$program" --smoke-test "$@" </dev/null)
status=$?

fail=0
expected="Stickwise demo passed: $size, MIDI analysis, song alignment and CSV export"
if [ "$status" -ne 0 ]; then
  echo "smoke run exited with status $status"
  fail=1
fi
if [ "$out" != "$expected" ]; then
  echo "standard output was: '$out'"
  echo "expected:            '$expected'"
  fail=1
fi
for f in "$home/appdata/Stickwise/settings.json" "$home/config/Stickwise/settings.json"; do
  if [ "$(cat "$f")" != "$(printf '%s' "$settings")" ] || [ "$(wc -c < "$f")" -ne "${#settings}" ]; then
    echo "the smoke run changed $f"
    fail=1
  fi
done
after=$(cd "$home" && find . | sort)
if [ "$before" != "$after" ]; then
  echo "the smoke run left files behind:"
  diff <(echo "$before") <(echo "$after")
  fail=1
fi
[ "$fail" -eq 0 ] && echo "smoke run passed: $out"
exit "$fail"
