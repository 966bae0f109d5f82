# What every whole-program test needs, on Linux and under Wine alike: its own
# X server, waiting on conditions with deadlines, windows found by title,
# screenshots, raw X key presses and clicks. Every process a test starts is
# ended by PID when the test ends, whatever the outcome.
# The sourcing script sets E2E_OUT, the test's own folder for what it leaves.
set -euo pipefail

: "${E2E_OUT:?}"
rm -rf "$E2E_OUT"
mkdir -p "$E2E_OUT"
e2e_pids=()
# Commands that stop what a PID does not reach (Wine's server), run first,
# the last added first; e2e_status holds the test's exit status by then.
e2e_stops=()

e2e_cleanup() {
  e2e_status=$?
  local i pid shot
  for ((i = ${#e2e_stops[@]} - 1; i >= 0; i--)); do eval "${e2e_stops[i]}" || true; done
  for ((i = ${#e2e_pids[@]} - 1; i >= 0; i--)); do
    pid=${e2e_pids[i]}
    if kill "$pid" 2>/dev/null; then wait "$pid" 2>/dev/null || true; fi
  done
  # Screenshots stay as PNG files, for people to look at.
  for shot in "$E2E_OUT"/*.ppm; do
    [ -f "$shot" ] && /usr/bin/convert "$shot" "${shot%.ppm}.png" && rm "$shot"
  done
  true
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if declare -F e2e_report >/dev/null; then e2e_report >&2; fi
  echo "screenshots and logs: $E2E_OUT" >&2
  exit 1
}

# wait_until SECONDS COMMAND...: polls COMMAND until it succeeds or the
# deadline passes. Deadlines are generous: the machines that run these tests
# are often busy, and a deadline only bounds how long a failing test takes.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

not() { ! "$@"; }

# start_display [WIDTHxHEIGHTxDEPTH]: an X server on a display number it picks
# itself. Without -noreset the server resets whenever its last client leaves,
# and a program that connects during such a reset loses its windows.
start_display() {
  local fdfile=$E2E_OUT/display
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024x24}" -nolisten tcp -noreset 3>"$fdfile" \
    >/dev/null 2>&1 &
  e2e_pids+=($!)
  wait_until 30 test -s "$fdfile" || fail "Xvfb did not start"
  DISPLAY=:$(head -1 "$fdfile")
  export DISPLAY
  wait_until 30 xdotool getmouselocation >/dev/null 2>&1 || fail "display $DISPLAY not usable"
  # The first sent key switches the server's keyboard to the sending device,
  # which announces a new key map: clients reload theirs (a window manager
  # drops and retakes its key bindings meanwhile). Better before any client.
  xdotool keydown 50 keyup 50
  give_scroll_lock_a_modifier
}

# Wine keeps Windows' lock-key states in step with the X modifiers: where
# no modifier carries Scroll Lock, as in Xvfb's key map, it makes up a
# second Scroll Lock press at the next key, which shows as chatter.
give_scroll_lock_a_modifier() { xmodmap -e "add mod3 = Scroll_Lock"; }

# use_key_map LAYOUT: the server's key map for an XKB layout. A new map
# takes Scroll Lock's modifier away again.
use_key_map() {
  setxkbmap -layout "$1"
  give_scroll_lock_a_modifier
}

# A window manager, for what only a window manager does: enforcing a minimum
# size, closing a window on Alt+F4.
start_window_manager() {
  local ready=$E2E_OUT/window-manager-ready
  # Openbox names itself on the screen before it takes its key bindings; it
  # runs the start-up command once it has all of them.
  openbox --sm-disable --startup "touch $ready" >"$E2E_OUT/openbox.log" 2>&1 &
  e2e_pids+=($!)
  wait_until 30 test -e "$ready" || fail "the window manager did not start"
}

# The title of a window as UTF-8: xdotool's name search misses titles stored
# as UTF8_STRING (SDL and Wine store them so), xprop reads them.
window_title() {
  local line
  line=$(xprop -id "$1" -notype _NET_WM_NAME 2>/dev/null) || return 1
  [[ $line == *' = "'*'"' ]] || line=$(xprop -id "$1" -notype WM_NAME 2>/dev/null) || return 1
  line=${line#*= \"}
  printf '%s\n' "${line%\"}"
}

# window_titled REGEX: the id of a visible window whose title matches REGEX.
window_titled() {
  local id
  for id in $({ xdotool search --onlyvisible --class .; xdotool search --onlyvisible --name .; } 2>/dev/null | sort -u); do
    if window_title "$id" | grep -qE -- "$1"; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# window_geometry ID: "X Y WIDTH HEIGHT" of the window's inside, on the screen.
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# shot NAME [ID]: a screenshot of the window's inside (WINDOW unless ID is
# given) as NAME.ppm in the output folder; its path is left in SHOT. The root
# window is taken and cropped: a shot of a window that goes away meanwhile can
# hang with the X server grabbed.
shot() {
  local x y w h
  read -r x y w h < <(window_geometry "${2:-$WINDOW}")
  SHOT=$E2E_OUT/$1.ppm
  /usr/bin/import -window root -crop "${w}x$h+$x+$y" +repage -depth 8 "ppm:$SHOT"
}

# pixels IMAGE X Y [X Y ...]: each pixel's colour as "R,G,B", one per line.
pixels() {
  local image=$1 format=""
  shift
  while (($#)); do
    format+="%[fx:round(255*p{$1,$2}.r)],%[fx:round(255*p{$1,$2}.g)],%[fx:round(255*p{$1,$2}.b)]\n"
    shift 2
  done
  /usr/bin/convert "$image" -format "$format" info:
}

# xkey keydown|keyup CODE: raw keycodes, because keysyms would add phantom
# presses. Keycode 9 would be read as the keysym "9", so Escape goes by name.
xkey() {
  local action=$1 code=$2
  [ "$code" = 9 ] && code=Escape
  xdotool "$action" "$code"
}

focus_window() { xdotool windowfocus --sync "$1"; }

# click_at X Y: a left click at a point inside WINDOW.
click_at() { xdotool mousemove --window "$WINDOW" "$1" "$2" click 1; }
