#!/usr/bin/env bash
# A click on a control of the window while another window has the focus both
# focuses the window and works, as it does on Windows: the window manager
# gives the focus on the press, just before the window gets the press itself.
source "$(dirname "$0")/../lib/program.sh"

start_display
start_window_manager
start_app
focus_window "$WINDOW"
rest_pointer
xkey keydown "$(keycode keyA)"
xkey keyup "$(keycode keyA)"
wait_until 10 looks_are untested keyA tested || fail "before the click: $(cat "$E2E_OUT/looks.diff")"

xev -geometry 50x50+0+0 >/dev/null 2>&1 &
e2e_pids+=($!)
wait_until 10 xdotool search --name '^Event Tester$' >/dev/null || fail "second window missing"
xdotool windowfocus --sync "$(xdotool search --name '^Event Tester$' | head -1)"

# The reset button's icon and label are the panel's only marks in the primary
# colour in its last 100 pixels.
shot unfocused
read -r _ _ _ height < <(window_geometry "$WINDOW")
read -r left top right bottom < <(probe bbox "$SHOT" primary 0 $((height - 100)) 340 "$height")
[ "$left" != none ] || fail "reset button not found"
click_at $(((left + right) / 2)) $(((top + bottom) / 2))
wait_until 10 looks_are untested ||
  fail "the click that focused the window did not reset the test: $(cat "$E2E_OUT/looks.diff")"
