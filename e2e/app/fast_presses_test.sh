#!/usr/bin/env bash
# Key events a few milliseconds apart all reach the board in their order: a
# key pressed, released and pressed again within 8 ms and then released
# chattered, another one left down after such a double press is held.
source "$(dirname "$0")/../lib/program.sh"
: "${KEY_SEQUENCE:?}"

start_display
start_app
focus_window "$WINDOW"
a=$(keycode keyA)
s=$(keycode keyS)
"$KEY_SEQUENCE" "$a:down" "$a:up@4" "$a:down@4" "$a:up@50" "$s:down@20" "$s:up@4" "$s:down@4" \
  >"$E2E_OUT/sent" || fail "key_sequence failed"
wait_until 10 looks_are untested keyA chattered keyS held ||
  fail "after the fast presses: $(cat "$E2E_OUT/looks.diff")"
xkey keyup "$s"
wait_until 10 looks_are untested keyA chattered keyS chattered ||
  fail "after the last release: $(cat "$E2E_OUT/looks.diff")"
