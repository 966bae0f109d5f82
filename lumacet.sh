#!/usr/bin/env bash
# Lumacet's one entry point on a Debian 12 machine (as root, or with sudo rights):
#   ./lumacet.sh run            build the program and start it (on a virtual display with a screenshot when there is none)
#   ./lumacet.sh test           install what the tests need, build both presets and run every test
#   ./lumacet.sh run windows    build the Windows program and start it under Wine, the same way
#   ./lumacet.sh package        pack the Windows program into build/lumacet-<version>-windows-x64.zip
set -euo pipefail
cd "$(dirname "$0")"

jobs=$(nproc)

install_deps() {
  if [ "$(id -u)" -eq 0 ]; then bash scripts/install-deps.sh; else sudo bash scripts/install-deps.sh; fi
}

# build PRESET [TARGET]: everything, or only TARGET and what it needs.
build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs" ${2:+--target "$2"}
}

version() {
  sed -n 's/^project(lumacet VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt
}

case "${1:-}" in
  run)
    platform=${2:-linux}
    case "$platform" in
      linux | windows) ;;
      *)
        echo "usage: $0 run [linux|windows]" >&2
        exit 2
        ;;
    esac
    install_deps
    build "$platform" lumacet_program
    exec bash scripts/run.sh "$platform" "build/$platform/stage"
    ;;
  package)
    install_deps
    build windows lumacet_program
    exec bash scripts/package.sh build/windows/stage "build/lumacet-$(version)-windows-x64.zip"
    ;;
  test)
    install_deps
    build linux
    build windows
    bash scripts/wine-prefix.sh build/windows/wineprefix
    status=0
    ctest --preset linux -j "$jobs" || status=1
    ctest --preset windows -j "$jobs" || status=1
    exit $status
    ;;
  *)
    echo "usage: $0 run [linux|windows] | test | package" >&2
    exit 2
    ;;
esac
