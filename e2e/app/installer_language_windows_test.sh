# The language an installer left in the registry decides a first start (the
# user's value before the machine's) and is then stored; with none, the
# system's language decides. Each language shows its own screen.
source "$(dirname "$0")/../lib/program.sh"

start_display
key='Software\Morvek\lumacet'
for case in HKCU:ko HKLM:ja none:en; do
  hive=${case%:*}
  language=${case#*:}
  rm -f "$SETTINGS"
  if [ "$hive" != none ]; then
    wine reg add "$hive\\$key" /v InstallerLanguage /t REG_SZ /d "$language" /f >/dev/null
  fi
  start_app LANG=en_US.UTF-8
  wait_until 10 settings_is $'{\n  "locale": "'"$language"$'"\n}' ||
    fail "$hive $language: settings $(cat "$SETTINGS" 2>&1)"
  rest_pointer
  shot "$language"
  if [ "$language" = ko ]; then
    # Hangul in the dark theme, for people to look at: the script fonts
    # lack most often, in the colours that show a rendering fault most.
    mapfile -t icons < <(header_icons)
    scheme_is() { shot ko-dark && [ "$(probe scheme "$SHOT")" = "$1" ]; }
    click_at ${icons[0]}
    wait_until 10 scheme_is light || fail "first theme press shows $(probe scheme "$SHOT")"
    click_at ${icons[0]}
    rest_pointer
    wait_until 10 scheme_is dark || fail "second theme press shows $(probe scheme "$SHOT")"
  fi
  stop_app
  if [ "$hive" != none ]; then wine reg delete "$hive\\$key" /f >/dev/null; fi
done

shots=("$E2E_OUT"/{ko,ja,en}.ppm)
for ((i = 0; i < 3; i++)); do
  for ((j = i + 1; j < 3; j++)); do
    not cmp -s "${shots[i]}" "${shots[j]}" || fail "${shots[i]} equals ${shots[j]}"
  done
done
