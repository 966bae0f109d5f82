#!/usr/bin/env bash
# Text the module puts on the clipboard is what other X programs paste:
# UTF-8, several lines, replaced by the next.
# Runs under Wine too.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_program clipboard-on-key
wait_for_window '^ostrane$'
focus_window "$window"
wait_for_line "focus 1"

clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null || true; }
# holds TEXT: the clipboard holds exactly TEXT.
holds() { [ "$(clipboard)" = "$1" ]; }
for key in 38:00070004 56:00070005; do
  xdotool keydown "${key%%:*}" keyup "${key%%:*}"
  expected=$(printf 'key 0x%s äö 中文 ✓\nline 2' "${key##*:}")
  wait_until "$patience" holds "$expected" ||
    fail "the clipboard holds [$(clipboard)], not [$expected]"
done
