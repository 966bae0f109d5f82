#!/usr/bin/env bash
# A storm of 10,000 raw key events a second for 60 s, random presses and
# releases over the board's keys from one XTest client: the program keeps
# up (its report is right within moments of the storm's end, and its memory
# stops growing once the event log is full) and shows exactly the presses,
# the tested count, no key held and the most keys held at once that the sent
# events imply. Both Alt keys are left out: with Alt, F4 closes the window (on
# Windows, and wherever a window manager runs), and the X server swallows
# Ctrl+Alt+F1 to F12 to switch to a text console.
source "$(dirname "$0")/../lib/program.sh"
: "${KEY_STORM:?}"
seed=1216
rate=10000
seconds=60
# The log holds its 100,000 events after 10 s. Memory then comes and goes
# by a few MiB; what stays in the storm's last 20 s beyond the most seen
# before 20 s is a backlog or a leak.
growth_allowed_kib=4096
catch_up_allowed_s=3

start_display
start_app
focus_window "$WINDOW"
rest_pointer
shot before
codes=$(probe looks "$SHOT" | while read -r id _; do
  [[ $id == alt* ]] || keycode "$id"
done)
copy_y=$(panel_band copy 3)
[ -n "$copy_y" ] || fail "no copy button"

# The program's proportional memory in KiB, every 2 s, after the seconds
# since the storm began.
sample_memory() {
  local start=$SECONDS
  while sleep 2; do
    echo "$((SECONDS - start)) $(awk '/^Pss:/ { print $2 }' "/proc/$APP_PID/smaps_rollup")"
  done
}
sample_memory >"$E2E_OUT/memory" &
sampler=$!
e2e_pids+=("$sampler")
# shellcheck disable=SC2086
"$KEY_STORM" "$seed" "$rate" "$seconds" $codes >"$E2E_OUT/sent" || fail "key_storm failed"
storm_end=$(date +%s%N)
kill "$sampler"
cat "$E2E_OUT/sent"
presses=$(awk '$1 == "presses" { print $2 }' "$E2E_OUT/sent")
tested=$(awk '$1 == "tested" { print $2 }' "$E2E_OUT/sent")
max_held=$(awk '$1 == "max" { print $3 }' "$E2E_OUT/sent")
grep -qx 'held 0' "$E2E_OUT/sent" || fail "the storm left keys held"

# The click waits behind every key that is still to be handled.
click_at 170 "$copy_y"
report_right() {
  timeout 5 xclip -o -selection clipboard >"$E2E_OUT/clipboard.txt" 2>/dev/null
  grep -qx "Tested: $tested of 104" "$E2E_OUT/clipboard.txt" &&
    grep -qx "Max held at once: $max_held" "$E2E_OUT/clipboard.txt" &&
    [ "$(presses_reported)" = "$presses" ]
}
# The sum of the presses that the report's figures per key count.
presses_reported() {
  grep -oP ' — presses: \K[0-9]+' "$E2E_OUT/clipboard.txt" | awk '{ n += $1 } END { print n + 0 }'
}
wait_until 60 report_right ||
  fail "not $presses presses, $tested tested and $max_held at most held:" \
    "$(grep -E '^(Tested|Max)' "$E2E_OUT/clipboard.txt") and $(presses_reported) presses"
catch_up_ms=$((($(date +%s%N) - storm_end) / 1000000))
echo "report right ${catch_up_ms} ms after the storm"
((catch_up_ms <= catch_up_allowed_s * 1000)) || fail "the program fell ${catch_up_ms} ms behind"

# No cap is held; the Alt keys alone are untested.
shot after
probe looks "$SHOT" >"$E2E_OUT/looks"
awk '$2 == "held" || ($2 == "untested") != ($1 ~ /^alt/)' "$E2E_OUT/looks" >"$E2E_OUT/looks.wrong"
[ ! -s "$E2E_OUT/looks.wrong" ] || fail "caps in the wrong look: $(cat "$E2E_OUT/looks.wrong")"

read -r full late < <(awk -v end="$seconds" '
  $1 > 10 && $1 <= 20 && $2 > full { full = $2 }
  $1 > end - 20 && (late == "" || $2 < late) { late = $2 }
  END { print full, late }' "$E2E_OUT/memory")
echo "memory: at most ${full} KiB from 10 to 20 s, at least ${late} KiB in the last 20 s"
[ -n "$full" ] && [ -n "$late" ] || fail "no memory samples: $(cat "$E2E_OUT/memory")"
((late - full <= growth_allowed_kib)) ||
  fail "memory grew from $full to $late KiB after the log was full: $(cat "$E2E_OUT/memory")"
