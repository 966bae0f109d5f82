# The window opens at 1100 x 760, centred on its screen, titled "Lumacet";
# a window manager cannot make it smaller than 680 x 480.
source "$(dirname "$0")/../lib/program.sh"

start_display 1280x1024x24
start_app
read -r x y w h < <(window_geometry "$WINDOW")
[ "$w $h" = "1100 760" ] || fail "window size ${w}x$h"
[ "$x $y" = "90 132" ] || fail "window at $x,$y, not centred"
[ "$(window_title "$WINDOW")" = Lumacet ] || fail "title $(window_title "$WINDOW")"
xprop -id "$WINDOW" WM_NORMAL_HINTS | grep -q 'minimum size: 680 by 480' ||
  fail "minimum size hint: $(xprop -id "$WINDOW" WM_NORMAL_HINTS)"

start_window_manager
size() { window_geometry "$WINDOW" | cut -d' ' -f3-; }
size_is() { [ "$(size)" = "$1 $2" ]; }
xdotool windowsize "$WINDOW" 300 200
wait_until 10 size_is 680 480 || fail "asked for 300x200, the window is $(size)"
xdotool windowsize "$WINDOW" 700 500
wait_until 10 size_is 700 500 || fail "window not resized to 700x500"
# The frame for the new size follows the resize; a busy machine delays it.
board_shown() { shot small && [ "$(probe scheme "$SHOT")" != none ]; }
wait_until 30 board_shown || fail "no board at 700x500"
