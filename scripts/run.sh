#!/usr/bin/env bash
# run.sh linux|windows STAGE: starts the built program from its staging folder,
# the Windows one under Wine. Without a display it runs on a virtual one,
# presses a few keys and leaves a screenshot.
set -euo pipefail
scripts=$(dirname "$(realpath "$0")")
platform=$1
stage=$(realpath -m "$2")
case "$platform" in
  linux) program=("$stage/ostrane") ;;
  windows)
    program=(wine "$stage/ostrane.exe")
    # A prefix of its own, so that the settings chosen here stay apart from the tests'.
    WINEPREFIX=$(realpath -m "$stage/../wine-run")
    export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    export FONTCONFIG_FILE=$scripts/wine-fonts.conf
    ;;
  *)
    echo "usage: $0 linux|windows STAGE" >&2
    exit 2
    ;;
esac
for needed in "${program[-1]}" "$stage/data/app.so"; do
  if [ ! -f "$needed" ]; then
    echo "The program is not built: $needed is missing." >&2
    exit 1
  fi
done
[ "$platform" = windows ] && bash "$scripts/wine-prefix.sh" "$WINEPREFIX"
if [ -n "${DISPLAY:-}" ]; then
  exec "${program[@]}"
fi

shot=$(realpath -m "$stage/../screenshot.png")
display=:$((90 + RANDOM % 100))
# -noreset: a server that resets when its last client leaves can lose the
# windows of a program that connects meanwhile.
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
app=""
finish() {
  if [ -n "$app" ]; then
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null || true
  fi
  [ "$platform" = windows ] && wineserver -k 2>/dev/null
  kill "$xvfb" 2>/dev/null || true
}
trap finish EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# The first key sent makes the server announce a new key map, which a client
# that is already running may take while a key is lost: send it before any.
xdotool keydown 50 keyup 50

"${program[@]}" &
app=$!
# xdotool cannot match titles that SDL stores as UTF-8, so read them one by one.
lumacet_window() {
  local id
  for id in $(xdotool search --onlyvisible --class . 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = Lumacet ] && echo "$id" && return
  done
}
window=""
for _ in $(seq 600); do
  window=$(lumacet_window)
  [ -n "$window" ] && break
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "The program's window did not appear." >&2
  exit 1
fi
xdotool windowfocus --sync "$window"
# A, S and D pressed one after another, then Right Ctrl held while Space goes down.
for key in 38 39 40; do xdotool keydown "$key" keyup "$key"; done
xdotool keydown 105 keydown 65
# Wine takes longer than the Linux program to show a key.
sleep 1
/usr/bin/import -window root "$shot"
xdotool keyup 65 keyup 105
echo "No display here: the program ran on a virtual display; screenshot: $shot"
