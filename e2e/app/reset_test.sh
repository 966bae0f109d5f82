# The reset button brings back exactly the start-up display, and the board
# keeps taking keys after the click.
source "$(dirname "$0")/../lib/program.sh"

start_display
start_app
focus_window "$WINDOW"
rest_pointer
looks_are untested || fail "caps at start: $(cat "$E2E_OUT/looks.diff")"
shot start
start=$SHOT

for id in keyA digit5 numpadEnter; do
  xkey keydown "$(keycode "$id")"
  xkey keyup "$(keycode "$id")"
done
wait_until 10 looks_are untested keyA tested digit5 tested numpadEnter tested ||
  fail "keys before the reset: $(cat "$E2E_OUT/looks.diff")"

# The outlined button is the one long line of the outline colour in the panel.
read -r top left right < <(probe runs "$SHOT" outline 0 340 150 | head -1)
read -r bottom _ < <(probe runs "$SHOT" outline 0 340 150 | tail -1)
if [ -z "${top:-}" ] || ((bottom < top + 10)); then fail "reset button not found"; fi
click_at $(((left + right) / 2)) $(((top + bottom) / 2))
rest_pointer
same_as_start() { shot after-reset && cmp -s "$start" "$SHOT"; }
wait_until 10 same_as_start || fail "the screen after the reset differs from the start-up screen"

xkey keydown "$(keycode keyB)"
xkey keyup "$(keycode keyB)"
wait_until 10 looks_are untested keyB tested || fail "keys after the reset: $(cat "$E2E_OUT/looks.diff")"
