# On the ISO board, restored from the settings, the key left of Z (X keycode
# 94) lights its own cap, and each of the board's 105 keys turns its cap to
# the tested look.
source "$(dirname "$0")/../lib/program.sh"

BOARD_LAYOUT=iso-full
mkdir -p "$(dirname "$SETTINGS")"
printf '{\n  "locale": "en",\n  "layout": "iso-full"\n}' >"$SETTINGS"
start_display
start_app
focus_window "$WINDOW"
rest_pointer
wait_until 10 looks_are untested || fail "caps at start: $(cat "$E2E_OUT/looks.diff")"
[ "$(wc -l <"$E2E_OUT/actual-looks")" = 105 ] || fail "not the ISO board"

xkey keydown 94
wait_until 10 looks_are untested intlBackslash held ||
  fail "the key left of Z not held: $(cat "$E2E_OUT/looks.diff")"
xkey keyup 94
wait_until 10 looks_are untested intlBackslash tested ||
  fail "the key left of Z not tested: $(cat "$E2E_OUT/looks.diff")"

press_every_key
wait_until 45 looks_are tested || fail "caps after all keys: $(cat "$E2E_OUT/looks.diff")"
shot all-tested
