# A first start stores the resolved language and no theme; the theme button
# cycles light, dark and system and the language menu switches to Deutsch,
# each choice rewriting settings.json at once.
source "$(dirname "$0")/../lib/program.sh"

start_display
start_app LANG=en_US.UTF-8
wait_until 10 settings_is $'{\n  "locale": "en"\n}' || fail "first start: $(cat "$SETTINGS" 2>&1)"

# The header's three icon buttons, from the left: theme, language, more.
shot header
mapfile -t icons < <(header_icons)
((${#icons[@]} == 3)) || fail "header icons: ${icons[*]}"
read -r theme_x theme_y <<<"${icons[0]}"

scheme_is() { shot theme && [ "$(probe scheme "$SHOT")" = "$1" ]; }
for step in light:light dark:dark system:light; do
  mode=${step%:*}
  click_at "$theme_x" "$theme_y"
  wait_until 10 settings_is $'{\n  "locale": "en",\n  "themeMode": "'"$mode"$'"\n}' ||
    fail "after choosing $mode: $(cat "$SETTINGS")"
  wait_until 10 scheme_is "${step#*:}" || fail "theme $mode shows $(probe scheme "$SHOT")"
done

choose_language 4
wait_until 10 settings_is $'{\n  "locale": "de",\n  "themeMode": "system"\n}' ||
  fail "after choosing Deutsch: $(cat "$SETTINGS")"
