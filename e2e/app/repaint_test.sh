# A key repaints only its cap and the panel lines it changes, and after many
# keys, held alone and together, the window shows exactly what a repaint of
# the whole window shows.
source "$(dirname "$0")/../lib/program.sh"
: "${PAINT_TIMER:?}"

start_display
# The event log's rows move down on every key, so it is hidden here.
mkdir -p "$(dirname "$SETTINGS")"
printf '{\n  "locale": "en",\n  "eventLog": false\n}' >"$SETTINGS"
start_app
rest_pointer

# paint_timer focuses the window and presses and releases letters, counting
# the pixels each key event changes; the whole window is 836000.
"$PAINT_TIMER" keys "$WINDOW" 20 >"$E2E_OUT/paint_timer.txt" || fail "paint_timer failed"
read -r median < <(awk '/damaged pixels per key event/ { sub(",", "", $7); print $7 }' "$E2E_OUT/paint_timer.txt")
((median < 20000)) || fail "a key event repaints $median pixels: $(cat "$E2E_OUT/paint_timer.txt")"

# Every board key alone, then in chords of three released in another order.
mapfile -t codes < <(awk '!/^#/ { print $2 }' "$E2E_KEYCODES")
for code in "${codes[@]}"; do
  xkey keydown "$code"
  xkey keyup "$code"
done
for ((i = 0; i + 2 < ${#codes[@]}; i += 7)); do
  xkey keydown "${codes[i]}"
  xkey keydown "${codes[i + 1]}"
  xkey keydown "${codes[i + 2]}"
  xkey keyup "${codes[i + 1]}"
  xkey keyup "${codes[i + 2]}"
  xkey keyup "${codes[i]}"
done
wait_until 45 looks_are tested || fail "caps after all keys: $(cat "$E2E_OUT/looks.diff")"
# A busy machine can leave the program still working through the chords.
settled() {
  shot settling
  sleep 1
  shot after-keys
  cmp -s "$E2E_OUT/settling.ppm" "$SHOT"
}
wait_until 60 settled || fail "the window still changes long after the keys"
after_keys=$SHOT

# A new size repaints the whole window; the old size then repaints it again.
size_is() { [ "$(window_geometry "$WINDOW" | cut -d' ' -f3-)" = "$1 $2" ]; }
read -r _ _ width height < <(window_geometry "$WINDOW")
xdotool windowsize "$WINDOW" $((width + 1)) "$height"
wait_until 10 size_is $((width + 1)) "$height" || fail "the window did not grow"
xdotool windowsize "$WINDOW" "$width" "$height"
wait_until 10 size_is "$width" "$height" || fail "the window did not shrink back"
repainted_alike() { shot repainted && cmp -s "$after_keys" "$SHOT"; }
wait_until 10 repainted_alike ||
  fail "the window after the keys differs from its whole repaint: compare after-keys.png and repainted.png"
