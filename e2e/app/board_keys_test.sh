# Every board key pressed and released once turns its own cap to the tested
# look; keys that are not on the board change nothing on screen.
source "$(dirname "$0")/../lib/program.sh"

start_display
# The event log would show the keys that the screen is compared across.
mkdir -p "$(dirname "$SETTINGS")"
printf '{\n  "locale": "en",\n  "eventLog": false\n}' >"$SETTINGS"
start_app
focus_window "$WINDOW"
# Off the caps, whose tooltips would cover others.
rest_pointer
wait_until 10 looks_are untested || fail "caps at start: $(cat "$E2E_OUT/looks.diff")"

# Q held frames the foreign keys: the screen with Q held before them must
# equal the screen with Q held again after them.
q=$(keycode keyQ)
rest_pointer
xkey keydown "$q"
wait_until 10 looks_are untested keyQ held || fail "Q not held: $(cat "$E2E_OUT/looks.diff")"
shot before-foreign-keys
before=$SHOT
# F13 and keypad equals, which no board has.
for code in 191 125; do
  xkey keydown "$code"
  xkey keyup "$code"
done
xkey keyup "$q"
wait_until 10 looks_are untested keyQ tested || fail "Q not released: $(cat "$E2E_OUT/looks.diff")"
xkey keydown "$q"
wait_until 10 looks_are untested keyQ held || fail "Q not held again: $(cat "$E2E_OUT/looks.diff")"
shot after-foreign-keys
cmp -s "$before" "$SHOT" || fail "a key that is not on the board changed the screen"
xkey keyup "$q"

press_every_key
wait_until 45 looks_are tested || fail "caps after all keys: $(cat "$E2E_OUT/looks.diff")"
