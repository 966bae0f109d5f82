# The program's own whole-program tests, the same on every target: the
# program with its module, driven by raw X keys and clicks, checked through
# screenshots (board_probe reads them) and the settings file. The target's
# file (E2E_TARGET: linux or windows) says how the program starts and where
# its settings live.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
: "${E2E_TARGET:?}" "${LUMACET_STAGE:?}" "${BOARD_PROBE:?}" "${E2E_KEYCODES:?}"
source "$(dirname "${BASH_SOURCE[0]}")/target_$E2E_TARGET.sh"
APP_PID=""
WINDOW=""

e2e_report() { [ -s "$E2E_OUT/app.err" ] && sed 's/^/  program: /' "$E2E_OUT/app.err"; true; }

app_window_shown() { WINDOW=$(window_titled '^Lumacet$'); }

# start_app [VAR=value...]: the program with its own settings folder; waits
# for its window and for the first screen.
start_app() {
  program "$LUMACET_STAGE" "$@" >"$E2E_OUT/app.out" 2>"$E2E_OUT/app.err" &
  APP_PID=$!
  e2e_pids+=("$APP_PID")
  wait_until "$start_patience" app_window_shown || fail "the program's window did not appear"
  wait_until 30 board_visible || fail "the board was not drawn"
}

stop_app() {
  kill "$APP_PID"
  wait "$APP_PID" || true
}

probe() { "$BOARD_PROBE" "$@"; }

board_visible() { shot board && [ "$(probe scheme "$SHOT")" != none ]; }

# looks_are LOOK [ID LOOK...]: every cap shows the first look except the ones
# named after it.
looks_are() {
  local expected=$E2E_OUT/expected-looks
  local default=$1
  shift
  shot looks
  probe looks "$SHOT" >"$E2E_OUT/actual-looks" || return 1
  awk -v d="$default" -v overrides="$*" '
    BEGIN { n = split(overrides, o, " "); for (i = 1; i < n; i += 2) want[o[i]] = o[i + 1] }
    { print $1, ($1 in want) ? want[$1] : d }' "$E2E_OUT/actual-looks" >"$expected"
  diff -u "$expected" "$E2E_OUT/actual-looks" >"$E2E_OUT/looks.diff"
}

# The X keycode of a board key.
keycode() { awk -v id="$1" '$1 == id { print $2 }' "$E2E_KEYCODES"; }

# The pointer rests where it lights nothing up.
rest_pointer() { xdotool mousemove --window "$WINDOW" 300 5; }

# settings_is TEXT: settings.json holds exactly the bytes of TEXT.
settings_is() { [ -f "$SETTINGS" ] && cmp -s "$SETTINGS" <(printf '%s' "$1"); }
