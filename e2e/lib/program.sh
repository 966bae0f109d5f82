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

# Fails the test at once when the program has ended instead.
app_window_shown() {
  app_running || fail "the program ended before its window appeared"
  WINDOW=$(window_titled '^Lumacet$')
}

# start_app [VAR=value...]: the program with its own settings folder; waits
# for its window and for the first screen.
start_app() {
  exec_program "$LUMACET_STAGE" "$@" >"$E2E_OUT/app.out" 2>"$E2E_OUT/app.err" &
  APP_PID=$!
  e2e_pids+=("$APP_PID")
  wait_until "$start_patience" app_window_shown || fail "the program's window did not appear"
  wait_until 30 board_visible || fail "the board was not drawn"
}

# wait_for_exit SECONDS: waits until the program ends; its exit code is left
# in APP_STATUS.
app_running() { kill -0 "$APP_PID" 2>/dev/null; }
wait_for_exit() {
  wait_until "$1" not app_running || fail "the program still runs after $1 s"
  APP_STATUS=0
  wait "$APP_PID" || APP_STATUS=$?
}

stop_app() {
  kill "$APP_PID"
  wait "$APP_PID" || true
}

# BOARD_LAYOUT: the layout the board on screen is read as, named as in the
# settings.
probe() { "$BOARD_PROBE" --layout "${BOARD_LAYOUT:-ansi-full}" "$@"; }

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

# header_icons [RATIO]: the centres "X Y" of the header's icon buttons in
# SHOT, from the left: theme, language, more. RATIO: physical pixels per
# logical one (1 unless given).
header_icons() {
  local width left top bottom x0 y0 x1 y1
  read -r _ _ width _ < <(window_geometry "$WINDOW")
  read -r left top bottom < <(awk -v r="${1:-1}" -v w="$width" 'BEGIN { print int(w - 400 * r), int(4 * r), int(52 * r) }')
  # The bar's fill: its own, or the deeper one while content is scrolled under it.
  probe blobs "$SHOT" "$(probe pixel "$SHOT" "$left" "$top")" "$left" "$top" "$width" "$bottom" |
    while read -r x0 y0 x1 y1; do echo $(((x0 + x1) / 2)) $(((y0 + y1) / 2)); done
}

# dark_theme_by_button NAME: two presses of the theme button take the system
# theme of a light screen to light, then dark; true once the screen, saved
# as NAME, shows the dark scheme.
dark_theme_by_button() {
  local theme_x theme_y
  shot header
  read -r theme_x theme_y < <(header_icons)
  click_at "$theme_x" "$theme_y"
  click_at "$theme_x" "$theme_y"
  wait_until 10 shows_scheme "$1" dark
}
shows_scheme() { shot "$1" && [ "$(probe scheme "$SHOT")" = "$2" ]; }

# The X keycode of a board key.
keycode() { awk -v id="$1" '$1 == id { print $2 }' "$E2E_KEYCODES"; }

# press_every_key: every cap of the board on screen goes down and up once,
# by its X keycode.
press_every_key() {
  local id code
  shot every-key
  probe looks "$SHOT" | while read -r id _; do
    code=$(keycode "$id")
    [ -n "$code" ] || fail "no X keycode for $id"
    xkey keydown "$code"
    xkey keyup "$code"
  done
}

# The pointer rests where it lights nothing up.
rest_pointer() { xdotool mousemove --window "$WINDOW" 300 5; }

# choose_language INDEX: opens the header's language menu and clicks the
# entry at INDEX (from 0) of its fixed order, 48 apart. The menu opens over
# the header bar, which has the menu's colour: it is open once that colour
# shows below the bar too.
choose_language() {
  local x y menu_left menu_top menu_right
  shot header
  read -r x y < <(header_icons | sed -n 2p)
  click_at "$x" "$y"
  menu_box() { probe bbox "$SHOT" surfaceContainer "$((x - 300))" "${1:-0}" 1100 760; }
  menu_open() { shot menu && [ "$(menu_box 57)" != none ]; }
  wait_until 10 menu_open || fail "the language menu did not open"
  read -r menu_left menu_top menu_right _ < <(menu_box)
  click_at $(((menu_left + menu_right) / 2)) $((menu_top + 8 + $1 * 48 + 24))
}

# settings_is TEXT: settings.json holds exactly the bytes of TEXT.
settings_is() { [ -f "$SETTINGS" ] && cmp -s "$SETTINGS" <(printf '%s' "$1"); }

# panel_band NAME N: a shot NAME and the middle row of the Nth band from the
# bottom of the panel's last 250 pixels that holds the primary colour: the
# reset, save and copy buttons' icons and labels, then the log switch while on.
panel_band() {
  local height
  shot "$1"
  read -r _ _ _ height < <(window_geometry "$WINDOW")
  probe runs "$SHOT" primary 0 340 1 | awk -v top=$((height - 250)) -v nth="$2" '
    $1 < top || $1 == last { next }
    $1 - last > 4 { if (n) mid[n] = int((first + last) / 2); n++; first = $1 }
    { last = $1 }
    END { mid[n] = int((first + last) / 2); if (n >= nth) print mid[n - nth + 1] }'
}
