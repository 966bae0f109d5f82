#!/usr/bin/env bash
# with-xvfb.sh COMMAND...: runs COMMAND on a private Xvfb, for tests that open
# real windows (under Wine too), and ends the Xvfb afterwards. Under Wine the
# command also gets a private copy of WINEPREFIX, whose session ends with it.
set -euo pipefail
work=$(mktemp -d)
xvfb=""
cleanup() {
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$work/wineprefix" ]; then wineserver -k 2>/dev/null || true; fi
  [ -n "$xvfb" ] && { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; }
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 600); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
if [ -n "${WINEPREFIX:-}" ]; then
  bash "$(dirname "$0")/wine-prefix-copy.sh" "$WINEPREFIX" "$work/wineprefix"
  export WINEPREFIX=$work/wineprefix
fi
"$@"
