# The window appears once: at its final size and place, with the board in
# its first pixels; nothing black is shown and it is not resized afterwards.
source "$(dirname "$0")/../lib/program.sh"
: "${PAINT_TIMER:?}"

start_display 1280x1024x24
mkdir -p "$E2E_OUT/data"
report=$E2E_OUT/start.txt
# paint_timer starts the program, reports its window's first second and ends it.
"$PAINT_TIMER" start 1000 -- env MORVEK_DATA_DIR="$E2E_OUT/data" "$LUMACET_STAGE/ostrane" \
  >"$report" 2>&1 || fail "paint_timer: $(cat "$report")"
grep -qE ' shown 1100x760 at 90,132$' "$report" || fail "not shown at its place and size: $(cat "$report")"
grep -q ' resized ' "$report" && fail "resized after it was shown: $(cat "$report")"
grep -q ' damage ' "$report" || fail "nothing drawn: $(cat "$report")"
# The board has no black of its own: a black share means a black frame.
awk '/ damage / { if ($6 + 0 >= 1) bad = 1 } END { exit bad }' "$report" ||
  fail "black pixels shown: $(cat "$report")"
