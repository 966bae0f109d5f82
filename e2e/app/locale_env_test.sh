# MORVEK_LOCALE chooses the language of a first start, which is then stored;
# the French screen differs from the English one only in its texts.
source "$(dirname "$0")/../lib/program.sh"

start_display
start_app LANG=en_US.UTF-8 MORVEK_LOCALE=fr
wait_until 10 settings_is $'{\n  "locale": "fr"\n}' || fail "settings: $(cat "$SETTINGS" 2>&1)"
rest_pointer
shot french
french=$SHOT
wait_until 10 looks_are untested || fail "caps at start: $(cat "$E2E_OUT/looks.diff")"
stop_app

# The stored language wins over the system's on the next start.
start_app LANG=en_US.UTF-8
rest_pointer
same_as_french() { shot again && cmp -s "$french" "$SHOT"; }
wait_until 10 same_as_french || fail "second start does not look like the first, French one"
settings_is $'{\n  "locale": "fr"\n}' || fail "settings changed: $(cat "$SETTINGS")"

stop_app
rm "$SETTINGS"
start_app LANG=en_US.UTF-8
wait_until 10 settings_is $'{\n  "locale": "en"\n}' || fail "settings: $(cat "$SETTINGS" 2>&1)"
shot english
cmp -s "$french" "$SHOT" && fail "English screen equals the French one"
true
