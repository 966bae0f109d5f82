#!/usr/bin/env bash
# The module reaches both plugins through the engine: the screen information
# answers, the window manager sizes, centres, limits, titles, shows and
# focuses the window, and a missing plugin or method answers with an error.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_program window-setup
wait_for_line "reply window_manager.noSuchMethod"

reply() { grep -F "reply $1 " "$work/out" || fail "no reply to $1"; }
[[ "$(reply screen_info.getDisplays)" == *' ok [{'*'"dpi":96'*'"height":900'*'"width":1600'* ]] ||
  fail "display list: $(reply screen_info.getDisplays)"
[[ "$(reply no_such_channel.anything)" == *" error "*no_such_channel* ]] ||
  fail "missing plugin: $(reply no_such_channel.anything)"
for method in ensureInitialized waitUntilReadyToShow show focus; do
  [ "$(reply "window_manager.$method")" = "reply window_manager.$method ok null" ] ||
    fail "window manager $method: $(reply "window_manager.$method")"
done
[[ "$(reply window_manager.noSuchMethod)" == *" error "* ]] || fail "unknown method answered ok"
# The replies came in the order the calls were made, each after the one before.
order=$(grep '^reply ' "$work/out" | cut -d' ' -f2 | tr '\n' ' ')
[ "$order" = "screen_info.getDisplays no_such_channel.anything window_manager.ensureInitialized window_manager.waitUntilReadyToShow window_manager.show window_manager.focus window_manager.noSuchMethod " ] ||
  fail "reply order: $order"

wait_for_window '^Lumacet тест$'
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH x $HEIGHT" = "900 x 600" ] || fail "window size $WIDTH x $HEIGHT"
[ "$X,$Y" = "350,150" ] || fail "window at $X,$Y, not centred"
xprop -id "$window" WM_NORMAL_HINTS | grep -q "minimum size: 680 by 480" ||
  fail "minimum size: $(xprop -id "$window" WM_NORMAL_HINTS)"
[ "$(xdotool getwindowfocus)" = "$window" ] || fail "the window does not have the focus"
wait_for_line "focus 1"
wait_for_line "metrics 900x600 dpr 1"
# The resized window gets a frame of its new size.
resized_frame() { grep -qE '^frame [0-9]+ 900x600 dpr 1$' "$work/out"; }
wait_until "$patience" resized_frame || fail "no frame at the new size"
