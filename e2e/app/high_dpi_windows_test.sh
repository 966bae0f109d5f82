# At 144 DPI (LogPixels 144) the program is drawn 1.5 times larger and as
# sharp as at 96 DPI: the window, the board, the reset button and the header
# icons grow by that factor, and edges stay as thin as they were.
source "$(dirname "$0")/../lib/program.sh"

start_display 1920x1200x24

# measure RATIO: numbers that scale with the picture: the window's size, the
# board frame's box, the reset button's box and the header icons' centres.
measure() {
  local ratio=$1 width height top left right bottom
  read -r _ _ width height < <(window_geometry "$WINDOW")
  echo "$width" "$height"
  probe --scale "$ratio" bbox "$SHOT" surfaceContainerLow \
    "$(awk -v r="$ratio" 'BEGIN { print int(341 * r) }')" 0 "$width" "$height"
  # The outlined button is the one long line of the outline colour in the panel.
  local panel length
  read -r panel length < <(awk -v r="$ratio" 'BEGIN { print int(340 * r), int(150 * r) }')
  read -r top left right < <(probe runs "$SHOT" outline 0 "$panel" "$length" | head -1)
  read -r bottom _ < <(probe runs "$SHOT" outline 0 "$panel" "$length" | tail -1)
  echo "$left" "$top" "$right" "$bottom"
  header_icons "$ratio"
}

start_app LANG=en_US.UTF-8
rest_pointer
shot normal
normal=$SHOT
measure 1 | tr '\n' ' ' >"$E2E_OUT/normal-sizes"
stop_app
# Wine takes the DPI once per session: the next start must begin a new one.
wineserver -k
wineserver -w
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null
# The larger window would open under the pointer resting from the first run,
# over a cap whose tooltip would then cover the board.
xdotool mousemove 0 0
start_app LANG=en_US.UTF-8
rest_pointer
shot large
large=$SHOT
measure 1.5 | tr '\n' ' ' >"$E2E_OUT/large-sizes"
looks_at_large() { probe --scale 1.5 looks "$large" | awk '$2 != "untested"' | head -3; }
[ -z "$(looks_at_large)" ] || fail "caps at 144 DPI: $(looks_at_large)"

# One and a half times each number, give or take the rounding of both.
awk 'NR == FNR { for (i = 1; i <= NF; i++) normal[i] = $i; n = NF; next }
  { if (NF != n) { print "counts differ"; exit }
    for (i = 1; i <= NF; i++) {
      d = $i - 1.5 * normal[i]
      if (d > 2 || d < -2) printf "value %d: %s at 96 DPI, %s at 144 DPI\n", i, normal[i], $i
    } }' "$E2E_OUT/normal-sizes" "$E2E_OUT/large-sizes" >"$E2E_OUT/size-errors"
[ ! -s "$E2E_OUT/size-errors" ] || fail "not 1.5 times larger: $(cat "$E2E_OUT/size-errors")"

# Edges grow in length, 1.5 times; a picture drawn small and enlarged also
# blurs each edge across more pixels, which at least doubles the count.
normal_edges=$(probe edges "$normal")
large_edges=$(probe edges "$large")
echo "edges: $normal_edges at 96 DPI, $large_edges at 144 DPI" >"$E2E_OUT/edges"
((large_edges * 10 < normal_edges * 20)) || fail "blurred at 144 DPI: $(cat "$E2E_OUT/edges")"
