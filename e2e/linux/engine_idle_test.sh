#!/usr/bin/env bash
# With nothing changing, the program uses no processor time.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_program
wait_for_window '^ostrane$'
wait_for_line "frame 1 "

cpu_ticks() { awk '{print $14 + $15}' "/proc/$program/stat"; }
before=$(cpu_ticks)
# A measuring window, not a wait for something to happen.
sleep 3
after=$(cpu_ticks)
used=$((after - before))
echo "idle: $used clock ticks of $(getconf CLK_TCK) per second over 3 s"
((used <= 2)) || fail "$used clock ticks used in 3 s of idling"
[ "$(grep -c '^frame' "$work/out")" -le 2 ] || fail "frames drawn while idle"
