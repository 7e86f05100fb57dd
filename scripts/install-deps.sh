#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Stickwise need, when any is missing.
# Usage: scripts/install-deps.sh [build|run]   (build: compilers, libraries, test tools; run: also the dialog helper)
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang-14 libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libfmt-dev rapidjson-dev libsimdjson-dev
  libimgui-dev libstb-dev libglfw3-dev libgl-dev libgl1-mesa-dri libfreetype-dev fonts-dejavu-core
  librtmidi-dev libjack-jackd2-dev jackd2
  xvfb xauth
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
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
