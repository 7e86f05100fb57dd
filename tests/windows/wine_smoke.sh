#!/usr/bin/env bash
# The Windows program's smoke test under Wine, in the prefix and on the display that wine.sh made:
# the exit status, the exact line on standard output, and the settings file in the prefix's APPDATA
# left byte for byte as it was.
# Usage: wine_smoke.sh PREFIX PROGRAM WIDTHxHEIGHT [program options...]
set -u
prefix=$1
program=$2
size=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)

folder="$prefix/drive_c/users/$(id -un)/AppData/Roaming/Stickwise"
if [ ! -d "$(dirname "$folder")" ]; then
  echo "no APPDATA folder in the Wine prefix ($(dirname "$folder"))"
  exit 1
fi
mkdir -p "$folder"
settings='{
  "dark_mode": false
}
'
printf '%s' "$settings" >"$folder/settings.json"
before=$(cd "$folder" && find . | sort)

out=$("$here/wine.sh" "$prefix" run 90 "$program" --smoke-test "$@")
status=$?
# Standard output is in text mode on Windows: the line ends in CR LF.
out=${out%$'\r'}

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
if [ "$(cat "$folder/settings.json")" != "$(printf '%s' "$settings")" ] || [ "$(wc -c <"$folder/settings.json")" -ne "${#settings}" ]; then
  echo "the smoke run changed $folder/settings.json"
  fail=1
fi
after=$(cd "$folder" && find . | sort)
if [ "$before" != "$after" ]; then
  echo "the smoke run left files behind:"
  diff <(echo "$before") <(echo "$after")
  fail=1
fi
rm -rf "$folder"
[ "$fail" -eq 0 ] && echo "smoke run under Wine passed: $out"
exit "$fail"
