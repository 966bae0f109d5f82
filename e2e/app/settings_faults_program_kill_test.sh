# The program killed with SIGKILL at a random moment while the user switches
# the language and clicks the theme button quickly: settings.json is then a
# complete file of the language before or after and of some theme, and the
# next start shows the home screen in that language and theme.
source "$(dirname "$0")/../lib/program.sh"

start_display
rounds=10 kill_within=60
# A start under Wine takes long on a busy machine, and its clicks come
# through later.
[ "$E2E_TARGET" = windows ] && rounds=3 kill_within=150
complete=$'^\\{\n  "locale": "(en|de)"(,\n  "themeMode": "(system|light|dark)")?\n\\}$'
locale=en theme=""

# The screen of each stored state at its first start; every later start in
# that state must look the same.
same_as_first() {
  local first=$E2E_OUT/first-$1.ppm
  shot "start-$1"
  [ -f "$first" ] || cp "$SHOT" "$first"
  cmp -s "$first" "$SHOT"
}

for ((round = 1; round <= rounds; round++)); do
  start_app LANG=en_US.UTF-8
  focus_window "$WINDOW"
  rest_pointer
  # The stored theme; without one, the system's, which is light here.
  [ "$theme" = dark ] && brightness=dark || brightness=light
  scheme=$(probe scheme "$SHOT")
  [ "$scheme" = "$brightness" ] || fail "round $round: stored $locale $theme, the screen is $scheme"
  # No theme stored shows the same as "system".
  wait_until 10 same_as_first "$locale-${theme:-system}" ||
    fail "round $round: the start in $locale $theme does not look like the first one"

  [ "$locale" = en ] && other=de || other=en
  shot header
  read -r theme_x theme_y < <(header_icons)
  # English is the menu's first entry, Deutsch its fifth.
  if [ "$other" = en ]; then choose_language 0; else choose_language 4; fi
  # Quick clicks on the theme button, and the kill somewhere among them.
  xdotool mousemove --window "$WINDOW" "$theme_x" "$theme_y" click --repeat 100 --delay 15 1 &
  clicks=$!
  e2e_pids+=("$clicks")
  # Up to KILL_WITHIN hundredths of a second.
  delay=$((RANDOM % kill_within))
  sleep "$((delay / 100)).$((delay % 100 / 10))$((delay % 10))"
  kill -KILL "$APP_PID"
  wait "$APP_PID" 2>/dev/null || true
  kill "$clicks" 2>/dev/null || true
  wait "$clicks" 2>/dev/null || true

  [ -f "$SETTINGS" ] || fail "round $round: settings.json is gone"
  text=$(cat "$SETTINGS" && echo .)
  text=${text%.}
  [[ $text =~ $complete ]] || fail "round $round: settings.json is not a complete file: $text"
  found=${BASH_REMATCH[1]}
  [ "$found" = "$locale" ] || [ "$found" = "$other" ] ||
    fail "round $round: settings.json holds $found, neither $locale nor $other"
  [ -n "${BASH_REMATCH[3]}" ] || [ -z "$theme" ] || fail "round $round: the theme was lost"
  locale=$found theme=${BASH_REMATCH[3]}
  echo "round $round: killed with $locale ${theme:-(no theme)} stored"
done
for theme in system light dark; do
  english=$E2E_OUT/first-en-$theme.ppm german=$E2E_OUT/first-de-$theme.ppm
  [ -f "$english" ] && [ -f "$german" ] && cmp -s "$english" "$german" &&
    fail "the English and the German screens of theme $theme are the same"
done
true
