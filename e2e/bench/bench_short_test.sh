# The benchmark in its short form, so that it cannot rot: its table has every
# row, and every figure taken of the program and of the floor window is a
# number in a sane range. Figures are not held to their targets: timings
# depend on what else the machine is doing.
source "$(dirname "$0")/../lib/harness.sh"
: "${LUMACET_STAGE:?}" "${PAINT_TIMER:?}" "${PLATFORM_FLOOR:?}"

table=$E2E_OUT/table.txt
bash "$(dirname "$0")/../../scripts/bench.sh" --short >"$table" 2>"$E2E_OUT/bench.err" ||
  fail "bench.sh --short failed: $(cat "$E2E_OUT/bench.err")"
cat "$table"

# The cells of a row as the table prints them: the figure's name, the target,
# the Linux program, the same after more key events, Wine, the floor window,
# the platform's window.
cells() {
  awk -v name="$1" 'substr($0, 1, 36) ~ "^" name " *$" {
      print substr($0, 58, 12) "|" substr($0, 71, 13) "|" substr($0, 98, 12) "|" substr($0, 111, 12) }' "$table" |
    sed 's/  */ /g; s/| /|/g; s/^ //'
}

# check ROW COLUMNS REGEX MIN MAX: the row's cells in the columns (linux,
# more, floor, platform) match REGEX, and their number lies in [MIN, MAX].
check() {
  local row=$1 columns=$2 pattern=$3 min=$4 max=$5 line column value
  line=$(cells "$row")
  [ -n "$line" ] || fail "no row \"$row\" in the table"
  for column in $columns; do
    case "$column" in
      linux) value=$(cut -d'|' -f1 <<<"$line") ;;
      more) value=$(cut -d'|' -f2 <<<"$line") ;;
      floor) value=$(cut -d'|' -f3 <<<"$line") ;;
      platform) value=$(cut -d'|' -f4 <<<"$line") ;;
    esac
    [[ $value =~ ^$pattern$ ]] || fail "\"$row\", $column: \"$value\" is not a figure"
    awk -v v="$value" -v min="$min" -v max="$max" 'BEGIN { exit !(v + 0 >= min && v + 0 <= max) }' ||
      fail "\"$row\", $column: $value is outside [$min, $max]"
  done
}

number='[0-9]+(\.[0-9]+)?'
check "board shown after exec" "linux platform" "$number ms" 1 60000
check "key to pixels, median" "linux more floor platform" "$number ms" 0.001 1000
check "key to pixels, p99" "linux more floor platform" "$number ms" 0.001 1000
check "key to pixels, median, one CPU" "linux floor platform" "$number ms" 0.001 1000
check "key to pixels, p99, one CPU" "linux floor platform" "$number ms" 0.001 1000
# A key that repaints nothing would be a key the program missed.
check "key events without damage" "linux more floor platform" "0" 0 0
# At most the whole screen, 1280 x 1024.
check "pixels repainted per key, median" "linux more floor platform" "[0-9]+" 1 1310720
check "pixels repainted per key, mean" "linux more floor platform" "[0-9]+" 1 1310720
check "PSS after start" "linux platform" "$number MiB" 1 1024
check "PSS after the key events" "linux more platform" "$number MiB" 1 1024
# Two cores for two seconds: at most 400 ticks of 10 ms.
check "CPU over 2 s idle" "linux more platform" "[0-9]+ ticks" 0 400
check "load average \(1 min\) before, after" "linux floor platform" "$number, $number" 0 1000
