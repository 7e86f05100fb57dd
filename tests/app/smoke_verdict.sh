# What a smoke run must show, for the scripts that run one (sourced, not run): each check prints what
# is wrong and returns non-zero.
#   smoke_output_ok STATUS OUTPUT WIDTHxHEIGHT
#   file_unchanged FILE TEXT
#   tree_unchanged BEFORE AFTER     (two sorted listings)

smoke_output_ok() {
  local status=$1 out=$2 size=$3 ok=0
  local expected="Stickwise demo passed: $size, MIDI analysis, song alignment and CSV export"
  if [ "$status" -ne 0 ]; then
    echo "smoke run exited with status $status"
    ok=1
  fi
  if [ "$out" != "$expected" ]; then
    echo "standard output was: '$out'"
    echo "expected:            '$expected'"
    ok=1
  fi
  return "$ok"
}

# Byte for byte: $(cat) alone would drop trailing line feeds, so the length is compared too.
file_unchanged() {
  local file=$1 text=$2
  if [ "$(cat "$file")" != "$(printf '%s' "$text")" ] || [ "$(wc -c <"$file")" -ne "${#text}" ]; then
    echo "the smoke run changed $file"
    return 1
  fi
}

tree_unchanged() {
  if [ "$1" != "$2" ]; then
    echo "the smoke run left files behind:"
    diff <(echo "$1") <(echo "$2")
    return 1
  fi
}
