#!/usr/bin/env bash
# Makes the Wine prefix that the Windows tests run in, once, before tests start in parallel.
set -euo pipefail
prefix=$(realpath -m "$1")
[ -f "$prefix/system.reg" ] && exit 0
mkdir -p "$prefix"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >/dev/null 2>&1
wineserver -w
