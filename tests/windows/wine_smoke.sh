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
. "$here/../app/smoke_verdict.sh"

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
smoke_output_ok "$status" "$out" "$size" || fail=1
file_unchanged "$folder/settings.json" "$settings" || fail=1
tree_unchanged "$before" "$(cd "$folder" && find . | sort)" || fail=1
rm -rf "$folder"
[ "$fail" -eq 0 ] && echo "smoke run under Wine passed: $out"
exit "$fail"
