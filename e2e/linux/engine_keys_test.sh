#!/usr/bin/env bash
# Raw X key presses reach the module as USB HID usages with down, up and
# repeat; pointer presses and the wheel reach it in logical pixels.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_program
wait_for_window '^ostrane$'
focus_window "$window"
wait_for_line "focus 1"

# X keycode, then the usage the module must see.
keys=(
  38 00070004   # A
  105 000700E4  # Right Ctrl
  62 000700E5   # Right Shift
  108 000700E6  # Right Alt
  133 000700E3  # Left Super
  135 00070065  # Menu
  104 00070058  # Keypad Enter
  87 00070059   # Keypad 1
  77 00070053   # Num Lock
  107 00070046  # Print Screen
  127 00070048  # Pause
  191 00070068  # F13
  94 00070064   # ISO key next to Left Shift
)
for ((i = 0; i < ${#keys[@]}; i += 2)); do
  xdotool keydown "${keys[i]}"
  wait_for_line "key down 0x${keys[i + 1]}"
  xdotool keyup "${keys[i]}"
  wait_for_line "key up 0x${keys[i + 1]}"
done
expected=${#keys[@]}
actual=$(grep -c '^key ' "$work/out")
[ "$actual" = "$expected" ] || fail "$actual key events for $((expected / 2)) presses"

# Held long enough, a key repeats between its down and its up.
xdotool keydown 40
wait_for_line "key repeat 0x00070007"
xdotool keyup 40
wait_for_line "key up 0x00070007"
[[ "$(grep '0x00070007' "$work/out" | head -n1)" == "key down 0x00070007 at "* ]] ||
  fail "the first event of a held key is not its key-down"

# A key event asks for a frame that shows it.
wait_for_line "frame 3 "

eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --sync $((X + 70)) $((Y + 60)) click 1
wait_for_line "pointer down button 1 at 70,60"
wait_for_line "pointer up button 1 at 70,60"
xdotool click 3
wait_for_line "pointer down button 2 at 70,60"
xdotool click 5
wait_for_line "pointer scroll button 0 at 70,60 scroll 48"
xdotool mousemove --sync 1590 890
wait_for_line "pointer leave"
