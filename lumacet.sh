#!/usr/bin/env bash
# Lumacet's one entry point on a Debian 12 machine (as root, or with sudo rights):
#   ./lumacet.sh run    build the program and start it (on a virtual display with a screenshot when there is none)
#   ./lumacet.sh test   install what the tests need, build both presets and run every test
set -euo pipefail
cd "$(dirname "$0")"

jobs=$(nproc)

install_deps() {
  if [ "$(id -u)" -eq 0 ]; then bash scripts/install-deps.sh; else sudo bash scripts/install-deps.sh; fi
}

build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
}

case "${1:-}" in
  run)
    install_deps
    build linux
    exec bash scripts/run.sh build/linux/stage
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
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
