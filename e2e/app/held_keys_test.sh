# Keys held together show the held look; a focus change while keys are held
# shows the focus hint, and a click on the board hides it again.
source "$(dirname "$0")/../lib/program.sh"

start_display
start_app
focus_window "$WINDOW"
held=(keyA keyS controlRight)
for id in "${held[@]}"; do xkey keydown "$(keycode "$id")"; done
wait_until 10 looks_are untested keyA held keyS held controlRight held ||
  fail "three held keys: $(cat "$E2E_OUT/looks.diff")"

hint_shown() {
  shot hint
  (($(probe count "$SHOT" tertiaryContainer 341 0 2000 2000) > 2000))
}
hint_shown && fail "focus hint shown before any focus change"

# Another window takes the focus while the keys are still down.
xev -geometry 50x50+0+0 >/dev/null 2>&1 &
e2e_pids+=($!)
wait_until 10 xdotool search --name '^Event Tester$' >/dev/null || fail "second window missing"
other=$(xdotool search --name '^Event Tester$' | head -1)
xdotool windowfocus --sync "$other"
wait_until 10 hint_shown || fail "no focus hint after the focus moved away"
looks_are untested keyA tested keyS tested controlRight tested ||
  fail "held caps after the focus loss: $(cat "$E2E_OUT/looks.diff")"
for id in "${held[@]}"; do xkey keyup "$(keycode "$id")"; done

# A click on a cap gives the board its focus back.
read -r x y < <(probe cap "$SHOT" keyG)
xdotool windowfocus --sync "$WINDOW"
click_at "$x" "$y"
wait_until 10 not hint_shown ||
  fail "focus hint still shown after a click on the board"
xkey keydown "$(keycode keyH)"
xkey keyup "$(keycode keyH)"
wait_until 10 looks_are untested keyA tested keyS tested controlRight tested keyH tested ||
  fail "keys after the click: $(cat "$E2E_OUT/looks.diff")"
