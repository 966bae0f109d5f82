#!/usr/bin/env bash
# The window appears only once its first frame is drawn, and shows the
# module's shapes and texts.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_program slow-first-frame

# The first frame takes 700 ms; the window must stay hidden until it is done.
shown_after_frame() {
  [ -n "$(visible_window '^ostrane$')" ] || return 1
  has_line "frame 1 " || fail "the window was visible before its first frame"
}
wait_until "$patience" shown_after_frame || fail "the window never became visible"
window=$(visible_window '^ostrane$')

shot="$artifacts/engine_screen.png"
/usr/bin/import -window root "$shot"
eval "$(xdotool getwindowgeometry --shell "$window")"
# Name, position in the window, expected colour.
probes=(
  "filled square" 70 70 255,0,0
  "rounded square" 190 70 0,160,0
  "rounded corner" 142 22 255,255,255
  "stroke" 262 70 0,0,255
  "inside the stroke" 310 70 255,255,255
  "clipped circle" 830 70 128,0,128
  "outside the clip" 782 22 255,255,255
  "scaled square" 990 110 0,128,128
  "measured text box" 21 161 255,242,160
  "glowing shape" 680 70 255,128,0
)
points=()
for ((i = 0; i < ${#probes[@]}; i += 4)); do
  points+=($((X + probes[i + 1])) $((Y + probes[i + 2])))
done
mapfile -t colours < <(pixels "$shot" "${points[@]}" $((X + 612)) $((Y + 70)))
for ((i = 0; i < ${#probes[@]}; i += 4)); do
  actual=${colours[i / 4]}
  [ "$actual" = "${probes[i + 3]}" ] ||
    fail "${probes[i]} at ${probes[i + 1]},${probes[i + 2]} is $actual, expected ${probes[i + 3]}"
done
glow=${colours[-1]}
[ "$glow" != 255,255,255 ] && [ "$glow" != 255,128,0 ] || fail "no soft glow beside the shape: $glow"
echo "screenshot: $shot"
