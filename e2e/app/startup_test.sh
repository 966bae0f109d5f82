# Without a display the program ends at once with a non-zero exit code (on
# Linux with one line on standard error that says why; Wine says it for the
# Windows program). Without any font the Linux program says so and exits with
# 1, while the Windows one opens a working window with the fonts of Wine's
# prefix.
source "$(dirname "$0")/../lib/program.sh"

# No display at all, and one that does not exist.
for display in "" ":$((RANDOM % 1000 + 5000))"; do
  (
    if [ -n "$display" ]; then export DISPLAY=$display; else unset DISPLAY; fi
    exec_program "$LUMACET_STAGE"
  ) >"$E2E_OUT/app.out" 2>"$E2E_OUT/app.err" &
  APP_PID=$!
  e2e_pids+=("$APP_PID")
  wait_for_exit "$start_patience"
  [ "$APP_STATUS" != 0 ] || fail "exit code 0 with DISPLAY='$display'"
  ((APP_STATUS < 128)) || fail "ended by signal $((APP_STATUS - 128)) with DISPLAY='$display'"
  if [ "$E2E_TARGET" = linux ]; then
    [ "$(wc -l <"$E2E_OUT/app.err")" = 1 ] && grep -q "^Cannot open a window: no usable display" "$E2E_OUT/app.err" ||
      fail "standard error with DISPLAY='$display': $(cat "$E2E_OUT/app.err")"
  fi
done

# A Wine session outlives its programs for a few seconds, and one begun
# without a display never opens a window: the next start needs a new one.
if [ "$E2E_TARGET" = windows ]; then
  wineserver -k 2>/dev/null || true
  wineserver -w
fi

# Fontconfig that knows no font.
start_display
cat >"$E2E_OUT/no-fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$E2E_OUT/font-cache</cachedir></fontconfig>
CONF
if [ "$E2E_TARGET" = linux ]; then
  FONTCONFIG_FILE="$E2E_OUT/no-fonts.conf" exec_program "$LUMACET_STAGE" \
    >"$E2E_OUT/app.out" 2>"$E2E_OUT/app.err" &
  APP_PID=$!
  e2e_pids+=("$APP_PID")
  wait_for_exit "$start_patience"
  [ "$APP_STATUS" = 1 ] || fail "exit code $APP_STATUS without fonts"
  grep -qx "No fonts found: install a font package, such as fonts-dejavu-core" "$E2E_OUT/app.err" ||
    fail "standard error without fonts: $(cat "$E2E_OUT/app.err")"
  exit 0
fi
start_app LANG=en_US.UTF-8 FONTCONFIG_FILE="$E2E_OUT/no-fonts.conf"
focus_window "$WINDOW"
rest_pointer
dark_theme_by_button no-fonts || fail "without fonts the theme did not change"
xkey keydown 38
xkey keyup 38
tested() { looks_are untested keyA tested; }
wait_until 10 tested || fail "without fonts A is not tested: $(cat "$E2E_OUT/looks.diff")"
stop_app
