#!/usr/bin/env bash
# A key held down before the window gets the focus repeats into the window
# once it has it, and is released there: its repeats are no presses, so the
# key is not tested. The X server sends repeats as presses alone; which keys
# were down as the focus arrived tells them from new presses.
source "$(dirname "$0")/../lib/program.sh"

start_display
start_app
xev -geometry 50x50+0+0 >/dev/null 2>&1 &
e2e_pids+=($!)
wait_until 10 xdotool search --name '^Event Tester$' >/dev/null || fail "second window missing"
other=$(xdotool search --name '^Event Tester$' | head -1)
xdotool windowfocus --sync "$other"
xkey keydown "$(keycode keyG)"
# The server starts repeating a held key after 660 ms, 25 times a second.
sleep 1
focus_window "$WINDOW"
sleep 1
xkey keyup "$(keycode keyG)"
xkey keydown "$(keycode keyH)"
xkey keyup "$(keycode keyH)"
wait_until 10 looks_are untested keyH tested ||
  fail "after G held from before the focus: $(cat "$E2E_OUT/looks.diff")"
