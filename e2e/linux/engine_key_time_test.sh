#!/usr/bin/env bash
# A key event carries the time the X server stamped on it, not the time the
# module gets to see it: while the module is busy with a first key for
# 150 ms, a second key sent 10 ms later still arrives about 10 ms after it.
# Runs under Wine too.
source "$(dirname "$0")/lib.sh"
: "${KEY_SEQUENCE:?}"
start_xvfb
start_program busy-first-key
wait_for_window '^ostrane$'
focus_window "$window"
wait_for_line "focus 1"

"$KEY_SEQUENCE" 38:down 38:up@5 40:down@5 40:up@5 >"$work/sent" || fail "key_sequence failed"
wait_for_line "key up 0x00070007"

# field VALUE-NAME LINE-PATTERN: a number from the module's line for the key.
field() { grep -m1 -- "$2" "$work/out" | sed -E "s/.* $1 ([0-9.]+).*/\1/"; }
stamped=$(awk -v a="$(field at 'key down 0x00070004')" -v b="$(field at 'key down 0x00070007')" \
  'BEGIN { print b - a }')
seen=$(awk -v a="$(field seen 'key down 0x00070004')" -v b="$(field seen 'key down 0x00070007')" \
  'BEGIN { print b - a }')
echo "second key-down: stamped $stamped ms after the first, seen $seen ms after it"
awk -v s="$seen" 'BEGIN { exit !(s >= 145) }' || fail "the module was not kept busy ($seen ms)"
awk -v s="$stamped" 'BEGIN { exit !(s >= 9 && s < 60) }' ||
  fail "the second key's time is $stamped ms after the first's, sent 10 ms after it"
