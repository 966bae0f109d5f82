#!/usr/bin/env bash
# When the window loses the focus while a key is held, the module sees the
# focus loss and no key-up; regaining the focus reports it.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_program
wait_for_window '^ostrane$'

xev -geometry 200x200+1300+600 -name "other window" >/dev/null 2>&1 &
e2e_pids+=($!)
wait_until "$patience" has_window '^other window$' || fail "the other window did not open"
other=$(visible_window '^other window$')

focus_window "$window"
wait_for_line "focus 1"
xdotool keydown 38
wait_for_line "key down 0x00070004"
focus_window "$other"
wait_for_line "focus 0"
xdotool keyup 38
focus_window "$window"
focused_twice() { [ "$(grep -c '^focus 1' "$work/out")" = 2 ]; }
wait_until "$patience" focused_twice || fail "the focus did not come back"
! has_line "key up" || fail "a key-up reached the module for a key released without the focus"
sequence=$(grep -E '^(key|focus)' "$work/out" | sed 's/ at .*//' | tr '\n' '|')
[ "$sequence" = "focus 1|key down 0x00070004|focus 0|focus 1|" ] || fail "events: $sequence"
