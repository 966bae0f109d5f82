#!/usr/bin/env bash
# Lumacet's one entry point on a Debian 12 machine (as root, or with sudo rights):
#   ./lumacet.sh run            build the program and start it (on a virtual display with a screenshot when there is none)
#   ./lumacet.sh test           install what the tests need, build every preset and run every test
#   ./lumacet.sh run windows    build the Windows program and start it under Wine, the same way
#   ./lumacet.sh package        pack the Windows program into build/lumacet-<version>-windows-x64.zip
#   ./lumacet.sh fuzz [TARGET] [SECONDS]   run one fuzz target, or each in turn, SECONDS long (60; 0: until stopped)
#   ./lumacet.sh bench          measure both programs from outside and print one table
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
  bench)
    install_deps
    build linux lumacet_program
    build linux paint_timer
    build linux platform_floor
    build windows lumacet_program
    exec bash scripts/bench.sh
    ;;
  test)
    install_deps
    build linux
    build windows
    build fuzz
    bash scripts/wine-prefix.sh build/windows/wineprefix
    status=0
    ctest --preset linux -j "$jobs" || status=1
    ctest --preset windows -j "$jobs" || status=1
    ctest --preset fuzz -j "$jobs" || status=1
    exit $status
    ;;
  fuzz)
    install_deps
    build fuzz
    for target in ${2:-$(cd fuzz && ls -d -- */ | tr -d /)}; do
      if [ ! -f "fuzz/$target/${target}_fuzzer.cpp" ]; then
        echo "no fuzz target $target; there are: $(cd fuzz && ls -d -- */ | tr -d / | xargs)" >&2
        exit 2
      fi
      nice bash scripts/fuzz.sh "build/fuzz/fuzz/${target}_fuzzer" "fuzz/$target" \
        "build/fuzz/runs/$target" "${3:-60}"
    done
    ;;
  *)
    echo "usage: $0 run [linux|windows] | test | package | fuzz [target] [seconds] | bench" >&2
    exit 2
    ;;
esac
