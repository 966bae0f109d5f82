# Shared steps of the whole-program tests. Each test sources this file, gets
# its own X server, settings folder and output folder, and every process it
# starts is ended by PID when the test ends, whatever the outcome.
set -euo pipefail

: "${LUMACET_STAGE:?}" "${BOARD_PROBE:?}" "${E2E_KEYCODES:?}" "${E2E_OUT:?}"
rm -rf "$E2E_OUT"
mkdir -p "$E2E_OUT"
E2E_DATA=$E2E_OUT/data
SETTINGS=$E2E_DATA/lumacet/settings.json
e2e_pids=()
APP_PID=""
WINDOW=""

e2e_cleanup() {
  local pid
  for ((i = ${#e2e_pids[@]} - 1; i >= 0; i--)); do
    pid=${e2e_pids[i]}
    if kill "$pid" 2>/dev/null; then wait "$pid" 2>/dev/null || true; fi
  done
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "screenshots and logs: $E2E_OUT" >&2
  exit 1
}

# wait_until SECONDS COMMAND...: polls COMMAND until it succeeds or the
# deadline passes.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

not() { ! "$@"; }

# Starts an X server on a display number it picks itself.
start_display() {
  local fdfile=$E2E_OUT/display
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024x24}" -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
  e2e_pids+=($!)
  wait_until 10 test -s "$fdfile" || fail "Xvfb did not start"
  DISPLAY=:$(head -1 "$fdfile")
  export DISPLAY
  wait_until 10 xdotool getmouselocation >/dev/null 2>&1 || fail "display $DISPLAY not usable"
}

# A window manager, for what only a window manager enforces (minimum size).
start_window_manager() {
  openbox --sm-disable >"$E2E_OUT/openbox.log" 2>&1 &
  e2e_pids+=($!)
  wait_until 10 xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 || true
}

# xdotool's title search does not match titles stored as UTF-8 (SDL stores
# them so), so the visible windows' titles are read one by one.
window_shown() {
  local id
  for id in $({ xdotool search --onlyvisible --class .; xdotool search --onlyvisible --name .; } 2>/dev/null | sort -u); do
    if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = Lumacet ]; then
      WINDOW=$id
      return 0
    fi
  done
  return 1
}

# start_app [VAR=value...]: the program with its own settings folder; waits
# for its window and for the first screen.
start_app() {
  mkdir -p "$E2E_DATA"
  env MORVEK_DATA_DIR="$E2E_DATA" "$@" "$LUMACET_STAGE/ostrane" >"$E2E_OUT/app.log" 2>&1 &
  APP_PID=$!
  e2e_pids+=("$APP_PID")
  wait_until 30 window_shown || fail "the program's window did not appear"
  wait_until 20 board_visible || fail "the board was not drawn"
}

# shot NAME: a screenshot of the window's client area as NAME.ppm in the
# output folder (a later shot of the same name replaces it); its path is
# left in SHOT.
shot() {
  SHOT=$E2E_OUT/$1.ppm
  /usr/bin/import -window "$WINDOW" -depth 8 "ppm:$SHOT"
}

board_visible() {
  shot board && [ "$(probe scheme "$SHOT")" != none ]
}

probe() { "$BOARD_PROBE" "$@"; }

# looks_are LOOK [ID LOOK...]: every cap shows the first look except the ones
# named after it.
looks_are() {
  local expected=$E2E_OUT/expected-looks
  local default=$1
  shift
  shot looks
  probe looks "$SHOT" >"$E2E_OUT/actual-looks" || return 1
  awk -v d="$default" -v overrides="$*" '
    BEGIN { n = split(overrides, o, " "); for (i = 1; i < n; i += 2) want[o[i]] = o[i + 1] }
    { print $1, ($1 in want) ? want[$1] : d }' "$E2E_OUT/actual-looks" >"$expected"
  diff -u "$expected" "$E2E_OUT/actual-looks" >"$E2E_OUT/looks.diff"
}

# The X keycode of a board key.
keycode() { awk -v id="$1" '$1 == id { print $2 }' "$E2E_KEYCODES"; }

# Raw keycodes: keysyms would add phantom presses. Keycode 9 would be read
# as the keysym "9", so Escape goes by its name.
xkey() {
  local action=$1 code=$2
  [ "$code" = 9 ] && code=Escape
  xdotool "$action" "$code"
}

click_at() { xdotool mousemove --window "$WINDOW" "$1" "$2" click 1; }

focus_window() { xdotool windowfocus --sync "$WINDOW"; }

settings_is() { [ -f "$SETTINGS" ] && [ "$(cat "$SETTINGS")" = "$1" ]; }
