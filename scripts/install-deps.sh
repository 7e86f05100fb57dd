#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Stickwise need, when any is missing.
# Usage: scripts/install-deps.sh [build|run]   (build: compilers, libraries, test tools; run: also the dialog helper)
# The Windows build needs Debian's source lists too (scripts/windows-deps.sh fetches the libraries' sources).
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang-14 libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libfmt-dev rapidjson-dev libsimdjson-dev
  libimgui-dev libstb-dev libglfw3-dev libgl-dev libgl1-mesa-dri libfreetype-dev fonts-dejavu-core fonts-open-sans
  librtmidi-dev libjack-jackd2-dev jackd2
  xvfb xauth
  g++-mingw-w64-x86-64-posix dpkg-dev wine wine64
)
if [ "${1:-build}" = run ]; then
  packages+=(zenity)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# The Windows build (make test, make windows) fetches its libraries' sources: Debian's source lists
# beside the binary ones.
have_sources() {
  [ "${1:-build}" = run ] || apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources
}

[ ${#missing[@]} -eq 0 ] && have_sources "${1:-build}" && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
if ! have_sources "${1:-build}"; then
  # The same Debian archives with Types deb-src (other archives may have no sources to give).
  lists=$(mktemp -d)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)URIs:[^\n]*debian/ { gsub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
  done >"$lists/stickwise-deb-src.sources"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb\(\s.*debian.*\)/deb-src\1/p' /etc/apt/sources.list
  fi >"$lists/stickwise-deb-src.list"
  for f in "$lists"/*; do
    if [ -s "$f" ]; then "${sudo[@]}" install -m 0644 "$f" /etc/apt/sources.list.d/; fi
  done
  rm -rf "$lists"
  echo "Enabled Debian's source lists in /etc/apt/sources.list.d/stickwise-deb-src.*"
fi
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
