# The reset button brings back exactly the start-up display, and the board
# keeps taking keys after the click.
source "$(dirname "$0")/../lib/program.sh"

start_display
start_app
focus_window "$WINDOW"
rest_pointer
wait_until 10 looks_are untested || fail "caps at start: $(cat "$E2E_OUT/looks.diff")"
shot start
start=$SHOT

for id in keyA digit5 numpadEnter; do
  xkey keydown "$(keycode "$id")"
  xkey keyup "$(keycode "$id")"
done
wait_until 10 looks_are untested keyA tested digit5 tested numpadEnter tested ||
  fail "keys before the reset: $(cat "$E2E_OUT/looks.diff")"

# The button's icon and label are the panel's only marks in the primary colour
# in its last 100 pixels; the button's outline need not fall on whole pixels.
read -r _ _ _ height < <(window_geometry "$WINDOW")
read -r left top right bottom < <(probe bbox "$SHOT" primary 0 $((height - 100)) 340 "$height")
[ "$left" != none ] || fail "reset button not found"
click_at $(((left + right) / 2)) $(((top + bottom) / 2))
rest_pointer
same_as_start() { shot after-reset && cmp -s "$start" "$SHOT"; }
wait_until 10 same_as_start || fail "the screen after the reset differs from the start-up screen"

xkey keydown "$(keycode keyB)"
xkey keyup "$(keycode keyB)"
wait_until 10 looks_are untested keyB tested || fail "keys after the reset: $(cat "$E2E_OUT/looks.diff")"
