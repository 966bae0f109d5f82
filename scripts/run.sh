#!/usr/bin/env bash
# Starts the built program from its staging folder. Without a display it runs
# on a virtual one, presses a few keys and leaves a screenshot.
set -euo pipefail
stage=$(realpath "$1")
if [ ! -x "$stage/ostrane" ] || [ ! -f "$stage/data/app.so" ]; then
  echo "Built. The program's window arrives with later work; nothing to start yet."
  exit 0
fi
if [ -n "${DISPLAY:-}" ]; then
  exec "$stage/ostrane"
fi

shot=$(realpath -m "$stage/../screenshot.png")
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=""
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; kill "$xvfb" 2>/dev/null' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$stage/ostrane" &
app=$!
# xdotool cannot match titles that SDL stores as UTF-8, so read them one by one.
lumacet_window() {
  local id
  for id in $(xdotool search --onlyvisible --class . 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = Lumacet ] && echo "$id" && return
  done
}
window=""
for _ in $(seq 300); do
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
sleep 0.3
/usr/bin/import -window root "$shot"
xdotool keyup 65 keyup 105
echo "No display here: the program ran on a virtual display; screenshot: $shot"
