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
wait_until 10 shown_after_frame || fail "the window never became visible"
window=$(visible_window '^ostrane$')

shot="$artifacts/engine_screen.png"
/usr/bin/import -window root "$shot"
eval "$(xdotool getwindowgeometry --shell "$window")"
probe() {
  local name=$1 x=$2 y=$3 expected=$4 actual
  actual=$(pixel "$shot" $((X + x)) $((Y + y)))
  [ "$actual" = "$expected" ] || fail "$name at $x,$y is $actual, expected $expected"
}
probe "filled square" 70 70 255,0,0
probe "rounded square" 190 70 0,160,0
probe "rounded corner" 142 22 255,255,255
probe "stroke" 262 70 0,0,255
probe "inside the stroke" 310 70 255,255,255
probe "clipped circle" 830 70 128,0,128
probe "outside the clip" 782 22 255,255,255
probe "scaled square" 990 110 0,128,128
probe "measured text box" 21 161 255,242,160
probe "glowing shape" 680 70 255,128,0
glow=$(pixel "$shot" $((X + 612)) $((Y + 70)))
[ "$glow" != 255,255,255 ] && [ "$glow" != 255,128,0 ] || fail "no soft glow beside the shape: $glow"
echo "screenshot: $shot"
