#!/usr/bin/env bash
# Installs every Debian package that building, running and testing need.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
packages=(
  build-essential cmake ninja-build pkg-config clang-format ccache zip
  clang-14 libclang-rt-14-dev libfuzzer-14-dev
  libgtest-dev googletest nlohmann-json3-dev libbenchmark-dev
  libsdl2-dev libcairo2-dev libpango1.0-dev libx11-dev libxtst-dev libxdamage-dev
  fonts-roboto-unhinted fonts-dejavu-core fonts-wqy-microhei fonts-material-design-icons-iconfont
  xvfb xdotool x11-utils x11-xkb-utils x11-xserver-utils imagemagick openbox xclip
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix librsvg2-bin icoutils
  wine wine64 fonts-wine libgl1-mesa-dri libglx-mesa0
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
