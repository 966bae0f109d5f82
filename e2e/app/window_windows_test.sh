# The window's client area opens at 1100 x 760 logical pixels, the window
# centred in its screen's work area, titled "Lumacet"; a window manager
# cannot make the client area smaller than 680 x 480. Only Windows itself
# knows the frame around the client area: window_probe asks it.
source "$(dirname "$0")/../lib/program.sh"
: "${WINDOW_PROBE:?}"

# rect NAME: "X Y WIDTH HEIGHT" of the window's outer or client rectangle, or
# of its monitor's work area.
rect() { wine "$WINDOW_PROBE" Lumacet | tr -d '\r' | awk -v n="$1" '$1 == n { print $2, $3, $4, $5 }'; }

start_display 1280x1024x24
start_app
[ "$(rect client | cut -d' ' -f3-)" = "1100 760" ] || fail "client area $(rect client)"
read -r x y w h < <(rect outer)
read -r wx wy ww wh < <(rect work)
# Centred: the margins on both sides differ by the odd pixel at most.
margins=($((x - wx)) $((wx + ww - x - w)) $((y - wy)) $((wy + wh - y - h)))
((${margins[0]} - ${margins[1]} <= 1 && ${margins[1]} - ${margins[0]} <= 1 &&
  ${margins[2]} - ${margins[3]} <= 1 && ${margins[3]} - ${margins[2]} <= 1)) ||
  fail "window at $x,$y in the work area $wx,$wy ${ww}x$wh: not centred"
# What the X server shows is the client area Windows reports.
[ "$(window_geometry "$WINDOW")" = "$(rect client)" ] ||
  fail "X window $(window_geometry "$WINDOW"), client area $(rect client)"
[ "$(window_title "$WINDOW")" = Lumacet ] || fail "title $(window_title "$WINDOW")"

start_window_manager
size_is() { [ "$(rect "$1" | cut -d' ' -f3-)" = "$2 $3" ]; }
xdotool windowsize "$WINDOW" 300 200
wait_until 30 size_is client 680 480 || fail "asked for 300x200, the client area is $(rect client)"
xdotool windowsize "$WINDOW" 700 500
wait_until 30 size_is client 700 500 || fail "client area not resized to 700x500: $(rect client)"
# The frame for the new size follows the resize; a busy machine delays it.
board_shown() { shot small && [ "$(probe scheme "$SHOT")" != none ]; }
wait_until 30 board_shown || fail "no board at 700x500"
