#!/usr/bin/env bash
# The chatter threshold chosen in the panel and the hidden event log are
# stored, and are in effect after a restart: with 50 ms, a key pressed again
# 40 ms after its release chatters.
source "$(dirname "$0")/../lib/program.sh"
: "${KEY_SEQUENCE:?}"

start_display
start_app
focus_window "$WINDOW"
rest_pointer
wait_until 10 settings_is $'{\n  "locale": "en"\n}' || fail "first start: $(cat "$SETTINGS" 2>&1)"
stored() { grep -qF -- "$1" "$SETTINGS"; }

# The log switch is the fourth band of the primary colour from the panel's
# bottom; the threshold's menu button sits a row above it, at the right.
switch_y=$(panel_band start 4)
[ -n "$switch_y" ] || fail "no event log switch"
click_at 264 $((switch_y - 40))
# The menu's rows of fill; entries are 48 high under 8 of padding, and 50 ms
# is the fourth.
menu_rows() { probe runs "$SHOT" surfaceContainer 0 340 100 | awk '$1 > 60'; }
menu_open() { shot menu && [ -n "$(menu_rows)" ]; }
wait_until 10 menu_open || fail "the threshold menu did not open"
read -r menu_top menu_left menu_right < <(menu_rows | head -1)
click_at $(((menu_left + menu_right) / 2)) $((menu_top + 8 + 3 * 48 + 24))
wait_until 10 stored '"chatterThresholdMs": 50' || fail "threshold not stored: $(cat "$SETTINGS")"

switch_y=$(panel_band threshold 4)
click_at 298 "$switch_y"
wait_until 10 stored '"eventLog": false' || fail "hidden log not stored: $(cat "$SETTINGS")"
log_hidden() { [ -z "$(panel_band hidden 4)" ]; }
wait_until 10 log_hidden || fail "the log switch is still on"

stop_app
start_app
focus_window "$WINDOW"
rest_pointer
stored '"chatterThresholdMs": 50' && stored '"eventLog": false' ||
  fail "settings after the restart: $(cat "$SETTINGS")"
log_hidden || fail "the log switch is on after the restart"
a=$(keycode keyA)
"$KEY_SEQUENCE" "$a:down" "$a:up@20" "$a:down@40" "$a:up@20" >"$E2E_OUT/sent" ||
  fail "key_sequence failed"
wait_until 10 looks_are untested keyA chattered ||
  fail "a press 40 ms after the release with 50 ms: $(cat "$E2E_OUT/looks.diff")"
