# The layout chosen in the panel's menu is stored and is the board of the
# next start.
source "$(dirname "$0")/../lib/program.sh"

start_display
start_app LANG=en_US.UTF-8
wait_until 10 settings_is $'{\n  "locale": "en"\n}' || fail "first start: $(cat "$SETTINGS" 2>&1)"

# The two menu buttons side by side at the top of the panel, found by their
# drop-down arrows; the family's is the left one.
shot panel
read -r arrows_left arrows_top _ arrows_bottom < <(probe bbox "$SHOT" onSurfaceVariant 0 56 340 400)
[ "$arrows_left" != none ] || fail "no layout menus in the panel"
click_at $((arrows_left - 60)) $(((arrows_top + arrows_bottom) / 2))
# The menu's rows of fill, under the header bar, which takes the same fill
# while the notes scroll; text drawn on other fills may hold a pixel or two
# of that colour.
menu_rows() { probe runs "$SHOT" surfaceContainer 0 340 150 | awk '$1 > 60'; }
menu_open() { shot menu && [ -n "$(menu_rows)" ]; }
wait_until 10 menu_open || fail "the layout menu did not open"
# JIS is the third entry; entries are 48 high under 8 of padding.
read -r menu_top menu_left menu_right < <(menu_rows | head -1)
click_at $(((menu_left + menu_right) / 2)) $((menu_top + 8 + 2 * 48 + 24))
wait_until 10 settings_is $'{\n  "locale": "en",\n  "layout": "jis-full"\n}' ||
  fail "after choosing JIS: $(cat "$SETTINGS")"

stop_app
start_app LANG=en_US.UTF-8
focus_window "$WINDOW"
rest_pointer
BOARD_LAYOUT=jis-full
# Henkan, which only the JIS board has.
xkey keydown 100
xkey keyup 100
wait_until 10 looks_are untested convert tested ||
  fail "not the JIS board after a restart: $(cat "$E2E_OUT/looks.diff")"
