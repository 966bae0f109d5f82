# The frame's settings path killed with SIGKILL at random moments of a burst
# of language and theme changes, 500 times (40 under Wine, where each start
# takes long): after every kill settings.json is a complete file, of the
# state before that run or of one the run stored, and still holds a member
# that the program does not know. Two copies writing at once leave a
# complete file at every moment, which is what a kill then would leave.
source "$(dirname "$0")/../lib/program.sh"
: "${SETTINGS_BURST:?}"

# A kill loses nothing that reached the kernel, flushed or not, so memory
# serves as well as a disk and spares each run the wait for its flush.
folder=$(mktemp -d -p /dev/shm lumacet-kill.XXXXXX 2>/dev/null || echo "$E2E_OUT/settings")
bursts=()
# The bursts end before their folder goes, or they would write into it anew.
end_bursts() {
  kill -KILL "${bursts[@]}" 2>/dev/null
  wait "${bursts[@]}" 2>/dev/null
  [ "$e2e_status" = 0 ] || cp -r "$folder" "$E2E_OUT/settings"
  [[ $folder != /dev/shm/* ]] || rm -rf "$folder"
}
e2e_stops+=(end_bursts)
file=$folder/settings.json
mkdir -p "$folder"
unset MORVEK_LOCALE
settings_text() { printf '{\n  "zoom": 1.5,\n  "locale": "%s",\n  "themeMode": "%s"\n}' "$1" "$2"; }
settings_text en system >"$file"
state="en system"
complete=$'^\\{\n  "zoom": 1\\.5,\n  "locale": "([a-z]+)",\n  "themeMode": "([a-z]+)"\n\\}$'

# Shell built-ins only between kills: on a busy machine every process
# started costs tens of milliseconds. A read from a pipe that never gets
# data is a sleep.
exec {never}<> <(:)
kills=500 changed=0 mid_write=0 window=30
burst=("$SETTINGS_BURST" "$folder")
if [ "$E2E_TARGET" = windows ]; then
  # Wine's file calls are slower: the kills spread wider.
  kills=40 window=200
  burst=(wine "$SETTINGS_BURST" "Z:$folder")
  # Wine's server stays, so that each start is quicker.
  wineserver -p
fi
for ((run = 1; run <= kills; run++)); do
  : >"$E2E_OUT/states"
  "${burst[@]}" >"$E2E_OUT/states" 2>>"$E2E_OUT/burst.err" &
  pid=$!
  bursts=("$pid")
  # The kill comes at a random moment of the bursts' first WINDOW ms,
  # whatever a busy machine makes of the start.
  until [ -s "$E2E_OUT/states" ] || ! kill -0 "$pid" 2>/dev/null; do
    read -r -t 0.001 -u "$never" || true
  done
  printf -v delay "0.%03d" $((RANDOM % window))
  read -r -t "$delay" -u "$never" || true
  kill -KILL "$pid" 2>/dev/null || fail "the burst ended by itself: $(tail -3 "$E2E_OUT/burst.err")"
  wait "$pid" 2>/dev/null || true
  [ -e "$folder/settings.json.tmp" ] && ((++mid_write))
  [ -f "$file" ] || fail "kill $run: settings.json is gone"
  # Read whole, a trailing line break included.
  IFS= read -r -d '' text <"$file" || true
  [[ $text =~ $complete ]] || fail "kill $run: settings.json is not a complete file: $(head -c 200 "$file")"
  found="${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
  if [ "$found" != "$state" ]; then
    IFS= read -r -d '' states <"$E2E_OUT/states" || true
    # Windows ends its lines with CR LF.
    states=${states//$'\r'/}
    [[ $'\n'$states == *$'\n'$found$'\n'* ]] ||
      fail "kill $run: settings.json holds $found, neither the state before ($state) nor one the run stored"
    ((++changed))
  fi
  state=$found
done
echo "$kills kills: $changed changed the file, $mid_write came while a temporary file was there"
# Kills that all came before the first write would prove nothing.
((changed > kills / 2)) || fail "only $changed of $kills runs got to change the file"

# Two copies at once, read as fast as the shell can.
: >"$E2E_OUT/states"
: >"$E2E_OUT/states-2"
"${burst[@]}" >"$E2E_OUT/states" 2>"$E2E_OUT/two-copies.err" &
bursts+=($!)
"${burst[@]}" >"$E2E_OUT/states-2" 2>>"$E2E_OUT/two-copies.err" &
bursts+=($!)
both_started() { [ -s "$E2E_OUT/states" ] && [ -s "$E2E_OUT/states-2" ]; }
wait_until 60 both_started || fail "the two copies did not start"
reads=0
end=$((SECONDS + 3))
while ((SECONDS < end)); do
  IFS= read -r -d '' text <"$file" || true
  [[ $text =~ $complete ]] || fail "two copies at once: settings.json is not a complete file: $text"
  ((++reads))
done
kill -KILL "${bursts[@]}"
wait "${bursts[@]}" 2>/dev/null || true
[ ! -s "$E2E_OUT/two-copies.err" ] || fail "two copies at once: $(head -3 "$E2E_OUT/two-copies.err")"
echo "two copies at once: $reads reads, all of a complete file"
