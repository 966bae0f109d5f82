# Closing the window through the window manager (Alt+F4) ends the program
# with exit code 0.
source "$(dirname "$0")/../lib/program.sh"

start_display
start_window_manager
start_app
# The window manager closes the window it holds active.
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$WINDOW" ]; }
xdotool windowactivate "$WINDOW"
wait_until 30 active || fail "the window manager did not activate the window"
for code in 64 70; do xkey keydown "$code"; done
for code in 70 64; do xkey keyup "$code"; done
wait_for_exit 30
[ "$APP_STATUS" = 0 ] || fail "exit code $APP_STATUS after the window was closed"
