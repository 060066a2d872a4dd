#!/usr/bin/env bash
# Installs the Debian packages that are missing: scripts/setup.sh [programs|all]
# "programs" is what building and running the programs needs (the build folder's
# configuration also looks for GoogleTest, a small package); "all", the default,
# adds what the tests and the fuzz run need.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
  fonts-dejavu-core fonts-liberation qt6-translations-l10n
  libgtest-dev
)
if [ "${1:-all}" != programs ]; then
  # The splash test runs the program on a virtual X screen, also under a window manager.
  packages+=(poppler-utils clang-14 libclang-rt-14-dev xvfb xauth openbox)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
