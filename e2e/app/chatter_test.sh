#!/usr/bin/env bash
# A key that goes down again a few milliseconds after its release, even one
# millisecond after it, takes the chatter look with a badge over its corner; a key pressed twice slowly
# does not. Holding a key that chattered shows it held.
source "$(dirname "$0")/../lib/program.sh"
: "${KEY_SEQUENCE:?}"

start_display
start_app
focus_window "$WINDOW"
rest_pointer
a=$(keycode keyA)
s=$(keycode keyS)
d=$(keycode keyD)
# A: pressed, released 4 ms later and pressed again 4 ms after that.
# S: pressed, released after 50 ms and pressed again 150 ms after the release.
# D: pressed again 1 ms after its release, as a bouncing switch does.
"$KEY_SEQUENCE" "$a:down" "$a:up@4" "$a:down@4" "$a:up@50" \
  "$s:down@20" "$s:up@50" "$s:down@150" "$s:up@50" \
  "$d:down@20" "$d:up@30" "$d:down@1" "$d:up@30" >"$E2E_OUT/sent" || fail "key_sequence failed"
wait_until 10 looks_are untested keyA chattered keyS tested keyD chattered ||
  fail "after a fast and a slow double press: $(cat "$E2E_OUT/looks.diff")"

# badge_pixels ID: pixels of the badge colour over the cap's upper right
# quarter and beyond, up to a key's width from its centre.
read -r ax ay < <(probe cap "$SHOT" keyA)
read -r sx _ < <(probe cap "$SHOT" keyS)
unit=$((sx - ax))
badge_pixels() {
  local x y
  read -r x y < <(probe cap "$SHOT" "$1")
  probe count "$SHOT" error "$x" $((y - unit)) $((x + unit)) "$y"
}
(($(badge_pixels keyA) > 40)) || fail "no chatter badge on A"
(($(badge_pixels keyS) == 0)) || fail "a chatter badge on S, pressed twice slowly"

xkey keydown "$a"
wait_until 10 looks_are untested keyA held keyS tested keyD chattered ||
  fail "A held after its chatter: $(cat "$E2E_OUT/looks.diff")"
xkey keyup "$a"
wait_until 10 looks_are untested keyA chattered keyS tested keyD chattered ||
  fail "A released again: $(cat "$E2E_OUT/looks.diff")"
