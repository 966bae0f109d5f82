#!/usr/bin/env bash
# "Copy report" puts the report on the clipboard; "Save report…" writes it
# with the event log as CSV beside it: on Linux into the documents folder
# with a time-stamped name, on Windows where the save dialog says, here its
# suggested name in the documents folder, taken with Enter.
source "$(dirname "$0")/../lib/program.sh"
: "${KEY_SEQUENCE:?}"

start_display
if [ "$E2E_TARGET" = windows ]; then
  docs=$WINEPREFIX/drive_c/users/$(id -un)/Documents
  # The prefix links the documents folder to the home folder.
  rm -f "$docs"
  mkdir -p "$docs"
  start_app
else
  home=$E2E_OUT/home
  docs=$home/Dokumente
  mkdir -p "$docs" "$home/.config"
  echo 'XDG_DOCUMENTS_DIR="$HOME/Dokumente"' >"$home/.config/user-dirs.dirs"
  start_app HOME="$home" XDG_CONFIG_HOME="$home/.config"
fi
focus_window "$WINDOW"
rest_pointer
a=$(keycode keyA)
s=$(keycode keyS)
"$KEY_SEQUENCE" "$a:down" "$a:up@4" "$a:down@4" "$a:up@50" \
  "$s:down@20" "$s:up@50" "$s:down@150" "$s:up@50" >"$E2E_OUT/sent" || fail "key_sequence failed"
wait_until 10 looks_are untested keyA chattered keyS tested ||
  fail "after the presses: $(cat "$E2E_OUT/looks.diff")"

# has_lines FILE: FILE holds each line read from standard input, whole.
has_lines() {
  local line
  while IFS= read -r line; do
    grep -qxF -- "$line" "$1" || { echo "missing line: $line" >&2; return 1; }
  done
}
report_lines() {
  printf '%s\n' "Lumacet keyboard test report" "Tested: 2 of 104" "Keys with chatter: A (1)" \
    "Max held at once: 1" "Marked as faulty: none" "Chatter threshold: 30 ms" "Figures per key"
}
# check_report FILE: the report's fixed lines and the two keys' figures.
check_report() {
  report_lines | has_lines "$1" || return 1
  grep -qE '^A \(HID 0x04\) — presses: 2; .*; chatter: 1$' "$1" || return 1
  grep -qE '^S \(HID 0x16\) — presses: 2; .*; chatter: 0$' "$1"
}

y=$(panel_band copy 3)
[ -n "$y" ] || fail "no copy button"
click_at 170 "$y"
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null || true; }
copied() { clipboard >"$E2E_OUT/clipboard.txt" && check_report "$E2E_OUT/clipboard.txt"; }
wait_until 20 copied || fail "the clipboard holds no such report: $(cat "$E2E_OUT/clipboard.txt")"

y=$(panel_band save 2)
[ -n "$y" ] || fail "no save button"
click_at 170 "$y"
if [ "$E2E_TARGET" = windows ]; then
  dialog_shown() { DIALOG=$(window_titled '^Save As$'); }
  wait_until 30 dialog_shown || fail "no save dialog"
  focus_window "$DIALOG"
  # The file name field has the focus and the suggested name.
  xkey keydown 36
  xkey keyup 36
fi
saved() { compgen -G "$docs/lumacet-report-*.csv" >/dev/null; }
wait_until 30 saved || fail "no report in $docs: $(ls -la "$docs")"
report=$(compgen -G "$docs/lumacet-report-*.txt")
[[ $(basename "$report") =~ ^lumacet-report-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}\.txt$ ]] ||
  fail "report file name: $report"
check_report "$report" || fail "the saved report: $(cat "$report")"
csv=${report%.txt}.csv
head -n1 "$csv" | grep -qx 'time_ms,key,hid,event,hold_ms,gap_ms,chatter' || fail "CSV header: $(head -n1 "$csv")"
(($(wc -l <"$csv") == 9)) || fail "not 8 events in the CSV: $(cat "$csv")"
grep -qE '^[0-9.]+,keyA,0x04,down,,[0-9.]+,1$' "$csv" || fail "no chattered press of A: $(cat "$csv")"
grep -qE '^[0-9.]+,keyS,0x16,down,,1[0-9][0-9](\.[0-9]+)?,0$' "$csv" ||
  fail "no slow second press of S: $(cat "$csv")"
shot saved
