# Without its module (data/app.so) the program says so in one line on
# standard error and exits with 1, and no window is ever shown.
source "$(dirname "$0")/../lib/program.sh"

start_display
stage=$E2E_OUT/stage
cp -r "$LUMACET_STAGE" "$stage"
rm "$stage/data/app.so"
# Every window mapped on the screen is reported; a property set on the root
# window tells when the reporting has begun.
xev -root -event substructure -event property >"$E2E_OUT/root-events" 2>&1 &
e2e_pids+=($!)
listening() {
  xprop -root -f E2E_MARK 8s -set E2E_MARK ready
  grep -q PropertyNotify "$E2E_OUT/root-events"
}
wait_until 30 listening || fail "xev did not start"

exec_program "$stage" >"$E2E_OUT/app.out" 2>"$E2E_OUT/app.err" &
APP_PID=$!
e2e_pids+=("$APP_PID")
wait_for_exit "$start_patience"
[ "$APP_STATUS" = 1 ] || fail "exit code $APP_STATUS without the module"
# Windows ends lines with CR LF.
tr -d '\r' <"$E2E_OUT/app.err" | grep -qx "Failed to create view controller." ||
  fail "standard error: $(cat "$E2E_OUT/app.err")"
# Wine maps helper windows of its own, one pixel large and off the screen;
# those bypass the window manager (override YES), a program's window does not.
shown=$(grep -A1 MapNotify "$E2E_OUT/root-events" | grep 'override NO' || true)
[ -z "$shown" ] || fail "a window was shown: $shown"
