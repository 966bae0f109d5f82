# On the 104-key board the key left of Z (X keycode 94) is not counted but
# brings up a strip that names the ISO layout; its close button takes it
# away, its switch button moves to the ISO board, where the key counts.
source "$(dirname "$0")/../lib/program.sh"

start_display
start_app LANG=en_US.UTF-8
focus_window "$WINDOW"
rest_pointer
wait_until 10 settings_is $'{\n  "locale": "en"\n}' || fail "first start: $(cat "$SETTINGS" 2>&1)"

strip() { probe bbox "$SHOT" secondaryContainer; }
hint_shown() { shot hint && [ "$(strip)" != none ]; }
# The strip ends in its switch button and its 40 wide close button.
click_in_strip() {
  local x0 y0 x1 y1
  read -r x0 y0 x1 y1 < <(strip)
  click_at $((x1 - 4 - $1)) $(((y0 + y1) / 2))
  rest_pointer
}
press_key_left_of_z() {
  xkey keydown 94
  xkey keyup 94
}

press_key_left_of_z
wait_until 10 hint_shown || fail "no hint after the key left of Z"
shot layout-hint
looks_are untested || fail "the key was counted: $(cat "$E2E_OUT/looks.diff")"
click_in_strip 20
wait_until 10 not hint_shown || fail "the close button left the hint"

press_key_left_of_z
wait_until 10 hint_shown || fail "no hint after the key left of Z, again"
click_in_strip 60
wait_until 10 settings_is $'{\n  "locale": "en",\n  "layout": "iso-full"\n}' ||
  fail "the switch was not stored: $(cat "$SETTINGS")"
wait_until 10 not hint_shown || fail "the hint stayed after the switch"
BOARD_LAYOUT=iso-full
press_key_left_of_z
wait_until 10 looks_are untested intlBackslash tested ||
  fail "the key left of Z on the ISO board: $(cat "$E2E_OUT/looks.diff")"
