#!/usr/bin/env bash
# Runs the program's smoke test in a real window under Xvfb and checks what a CI job relies on: the exit
# status, the exact line on standard output, and that the user's settings file is left as it was.
# Usage: smoke_run.sh PROGRAM WIDTHxHEIGHT [program options...]
set -u
program=$1
size=$2
shift 2
. "$(dirname "$0")/smoke_verdict.sh"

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
smoke_output_ok "$status" "$out" "$size" || fail=1
for f in "$home/appdata/Stickwise/settings.json" "$home/config/Stickwise/settings.json"; do
  file_unchanged "$f" "$settings" || fail=1
done
tree_unchanged "$before" "$(cd "$home" && find . | sort)" || fail=1
[ "$fail" -eq 0 ] && echo "smoke run passed: $out"
exit "$fail"
