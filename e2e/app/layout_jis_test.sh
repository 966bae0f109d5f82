# On the JIS board, restored from the settings, the five keys that only it
# has light their own caps, and each of its 109 keys turns its cap to the
# tested look.
source "$(dirname "$0")/../lib/program.sh"

BOARD_LAYOUT=jis-full
mkdir -p "$(dirname "$SETTINGS")"
printf '{\n  "locale": "en",\n  "layout": "jis-full"\n}' >"$SETTINGS"
start_display
# Ro and Yen have no key symbol in the server's default US map. The Linux
# program takes keys by their codes alone; Wine gives a key without a symbol
# no scan code, so a Japanese map names them for it.
[ "$E2E_TARGET" = windows ] && use_key_map jp
start_app
focus_window "$WINDOW"
rest_pointer
wait_until 10 looks_are untested || fail "caps at start: $(cat "$E2E_OUT/looks.diff")"
[ "$(wc -l <"$E2E_OUT/actual-looks")" = 109 ] || fail "not the JIS board"

tested=()
for id in intlRo kanaMode intlYen convert nonConvert; do
  code=$(keycode "$id")
  xkey keydown "$code"
  wait_until 10 looks_are untested "${tested[@]}" "$id" held ||
    fail "$id (X keycode $code) not held: $(cat "$E2E_OUT/looks.diff")"
  xkey keyup "$code"
  tested+=("$id" tested)
  wait_until 10 looks_are untested "${tested[@]}" ||
    fail "$id (X keycode $code) not tested: $(cat "$E2E_OUT/looks.diff")"
done

press_every_key
wait_until 45 looks_are tested || fail "caps after all keys: $(cat "$E2E_OUT/looks.diff")"
shot all-tested
