#!/usr/bin/env bash
# bench.sh [--short]: measures the built program from outside, on an X server
# of its own, with paint_timer: start-up, key to pixels, pixels repainted per
# key, memory and idle CPU, also once 100,000 more key events are logged; the
# same of the Windows program under Wine when it is built (for information:
# Wine adds its own cost), of a trivial window as the floor, and of a window
# on the program's libraries that only names each key; key to pixels of
# those three again on one CPU. Prints one table, then the benchmarks inside
# the program (bench_inside.sh) print theirs. The probes' own reports stay in
# bench/ beside the stage folder.
# --short: few keys and seconds, no Wine and not the benchmarks inside the
# program, so that a test can run it.
# Its own X server even under a desktop: a desktop acts on some board keys
# (Super, Print) and its compositor would change the figures.
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")
stage=${LUMACET_STAGE:-$root/build/linux/stage}
probe=${PAINT_TIMER:-$root/build/linux/e2e/tools/paint_timer/paint_timer}
platform=${PLATFORM_FLOOR:-$root/build/linux/e2e/tools/platform_floor/platform_floor}
windows_stage=$root/build/windows/stage
out=$(dirname "$stage")/bench${1:+-short}

presses=1000 events=10000 logged=100000 idle=10 wine=yes
case "${1:-}" in
  "") ;;
  --short) presses=100 events=1000 logged=1000 idle=2 wine="" ;;
  *)
    echo "usage: $0 [--short]" >&2
    exit 2
    ;;
esac
[ -f "$windows_stage/ostrane.exe" ] && command -v wine >/dev/null || wine=""
for needed in "$stage/ostrane" "$probe" "$platform"; do
  [ -x "$needed" ] || { echo "Not built: $needed" >&2; exit 1; }
done

rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d)
xvfb=""
finish() {
  if [ -n "$wine" ]; then wineserver -k 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -1 "$work/display")
# The first key sent announces a new key map to every client: before any.
xdotool keydown 50 keyup 50

# Every key of the full ANSI board, the layout the program starts with.
keys=$(awk '/^#/ { next } $1 == "intlBackslash" { exit } { print $2 }' \
  "$root/e2e/data/x_keycodes.tsv" | paste -sd,)
plan=(--keys "$keys" --idle "$idle")

mkdir -p "$work/data"
MORVEK_DATA_DIR=$work/data MORVEK_LOCALE=en \
  "$probe" bench "${plan[@]}" --presses "$presses" --events "$events" --logged "$logged" \
  -- "$stage/ostrane" >"$out/linux.txt"
"$probe" floor "$presses" >"$out/floor.txt"
"$probe" bench "${plan[@]}" --presses "$presses" --events "$events" --logged 0 \
  -- "$platform" >"$out/platform.txt"
# Key to pixels again with the X server, the probe and the window on one CPU:
# a virtual machine may take milliseconds to wake an idle virtual CPU, and a
# key's trips through the X server pay that whenever they cross CPUs.
cpus=$(taskset -p "$xvfb" | awk '{ print $NF }')
# The first CPU this script may use: not always 0 in a container.
cpu=$(taskset -c -p $$ | awk '{ print $NF }' | cut -d, -f1 | cut -d- -f1)
taskset -a -p -c "$cpu" "$xvfb" >/dev/null
mkdir -p "$work/data-one-cpu"
MORVEK_DATA_DIR=$work/data-one-cpu MORVEK_LOCALE=en taskset -c "$cpu" \
  "$probe" bench "${plan[@]}" --presses "$presses" --events 0 --logged 0 --idle 0 \
  -- "$stage/ostrane" >"$out/linux-one-cpu.txt"
taskset -c "$cpu" "$probe" floor "$presses" >"$out/floor-one-cpu.txt"
taskset -c "$cpu" "$probe" bench "${plan[@]}" --presses "$presses" --events 0 --logged 0 --idle 0 \
  -- "$platform" >"$out/platform-one-cpu.txt"
taskset -a -p "$cpus" "$xvfb" >/dev/null
if [ -n "$wine" ]; then
  bash "$root/scripts/wine-prefix.sh" "$root/build/windows/wineprefix"
  bash "$root/scripts/wine-prefix-copy.sh" "$root/build/windows/wineprefix" "$work/wineprefix"
  export WINEPREFIX=$work/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  export FONTCONFIG_FILE=$root/scripts/wine-fonts.conf
  # Wine's own services already running, as on a system that has them.
  wineserver -p
  wine cmd /c exit
  # A fifth of the keys: under Wine each takes tens of milliseconds.
  MORVEK_LOCALE=en "$probe" bench "${plan[@]}" --presses $((presses / 5)) --events $((events / 5)) \
    --logged 0 -- wine "$windows_stage/ostrane.exe" >"$out/wine.txt"
fi

# figures REPORT: the report's figures as "name value" lines; the names of
# those taken after the second burst of key events start with "logged.", the
# load averages before and after the whole run have none.
figures() {
  awk '
    function put(name, value) { print section name, value }
    /^== after/ { section = "logged." }
    /^window mapped:/ { put("mapped", $3) }
    /^first drawn frame:/ { put("drawn", $4) }
    /^PSS after start:/ { put("pss_start", $4) }
    /^PSS after [0-9]+ more key events:/ { put("pss_events", $(NF - 1)) }
    /^PSS now:/ { put("pss_events", $3) }
    /^CPU over/ { put("idle_ticks", $6) }
    /^key events:/ { sub(",", "", $3); put("events", $3); put("silent", $6) }
    /^key to pixels:/ { put("median", $5); put("p99", $8) }
    /^damaged pixels per key event:/ { sub(",", "", $7); put("px_median", $7); put("px_mean", $NF) }
    /^load average:/ { print (seen++ ? "load_after" : "load_before"), $3 }
  ' "$1"
}
declare -A linux=() more=() wine_figures=() floor=() platform_figures=()
declare -A linux_one=() floor_one=() platform_one=()
while read -r name value; do
  case "$name" in
    logged.*) more[${name#logged.}]=$value ;;
    *) linux[$name]=$value ;;
  esac
done < <(figures "$out/linux.txt")
while read -r name value; do floor[$name]=$value; done < <(figures "$out/floor.txt")
while read -r name value; do
  platform_figures[$name]=$value
done < <(figures "$out/platform.txt")
if [ -n "$wine" ]; then
  while read -r name value; do wine_figures[$name]=$value; done < <(figures "$out/wine.txt")
fi
while read -r name value; do linux_one[$name]=$value; done < <(figures "$out/linux-one-cpu.txt")
while read -r name value; do floor_one[$name]=$value; done < <(figures "$out/floor-one-cpu.txt")
while read -r name value; do
  platform_one[$name]=$value
done < <(figures "$out/platform-one-cpu.txt")

# cell ARRAY NAME [UNIT [KIB]]: a figure of a column, "-" for one not taken
# there, "?" for one missing from its report; KIB: KiB shown as MiB.
cell() {
  local -n column=$1
  local value=${column[$2]-}
  if [ "$1" = wine_figures ] && [ -z "$wine" ]; then
    value=-
  elif [ -z "$value" ]; then
    value="?"
  elif [ -n "${4:-}" ]; then
    value=$(awk -v k="$value" 'BEGIN { printf "%.1f", k / 1024 }')
  fi
  case "$value" in -|\?) echo "$value" ;; *) echo "$value${3:+ $3}" ;; esac
}
row() { printf '%-36s %-19s %12s %13s %12s %12s %12s\n' "$@"; }
none() { echo -; }

echo "Black-box figures: $presses keys pressed and released one at a time over the $(tr , '\n' <<<"$keys" | wc -l) board keys," \
  "$events key events sent fast, ${idle} s idle; Xvfb, $(nproc) cores"
row "" "target" "Linux" "+$logged events" "Wine (info)" "floor" "platform"
row "board shown after exec" "<= 150 ms" "$(cell linux drawn ms)" "-" "$(cell wine_figures drawn ms)" "-" \
  "$(cell platform_figures drawn ms)"
row "key to pixels, median" "" "$(cell linux median ms)" "$(cell more median ms)" \
  "$(cell wine_figures median ms)" "$(cell floor median ms)" "$(cell platform_figures median ms)"
row "key to pixels, p99" "<= 2 ms" "$(cell linux p99 ms)" "$(cell more p99 ms)" \
  "$(cell wine_figures p99 ms)" "$(cell floor p99 ms)" "$(cell platform_figures p99 ms)"
row "key to pixels, median, one CPU" "" "$(cell linux_one median ms)" "-" "-" \
  "$(cell floor_one median ms)" "$(cell platform_one median ms)"
row "key to pixels, p99, one CPU" "" "$(cell linux_one p99 ms)" "-" "-" \
  "$(cell floor_one p99 ms)" "$(cell platform_one p99 ms)"
row "key events without damage" "0" "$(cell linux silent)" "$(cell more silent)" \
  "$(cell wine_figures silent)" "$(cell floor silent)" "$(cell platform_figures silent)"
row "pixels repainted per key, median" "2 caps + lines" "$(cell linux px_median)" \
  "$(cell more px_median)" "$(cell wine_figures px_median)" "$(cell floor px_median)" \
  "$(cell platform_figures px_median)"
row "pixels repainted per key, mean" "2 caps + lines" "$(cell linux px_mean)" \
  "$(cell more px_mean)" "$(cell wine_figures px_mean)" "$(cell floor px_mean)" \
  "$(cell platform_figures px_mean)"
row "PSS after start" "<= 20 MiB" "$(cell linux pss_start MiB kib)" "-" \
  "$(cell wine_figures pss_start MiB kib)" "-" "$(cell platform_figures pss_start MiB kib)"
row "PSS after the key events" "<= 20 MiB" "$(cell linux pss_events MiB kib)" \
  "$(cell more pss_events MiB kib)" "$(cell wine_figures pss_events MiB kib)" "-" \
  "$(cell platform_figures pss_events MiB kib)"
row "CPU over $idle s idle" "0 ticks" "$(cell linux idle_ticks ticks)" \
  "$(cell more idle_ticks ticks)" "$(cell wine_figures idle_ticks ticks)" "-" \
  "$(cell platform_figures idle_ticks ticks)"
row "load average (1 min) before, after" "" "${linux[load_before]-?}, ${linux[load_after]-?}" "" \
  "$([ -n "$wine" ] && echo "${wine_figures[load_before]-?}, ${wine_figures[load_after]-?}" || none)" \
  "${floor[load_before]-?}, ${floor[load_after]-?}" \
  "${platform_figures[load_before]-?}, ${platform_figures[load_after]-?}"
echo "Linux: the program just started; +$logged events: the same program after $logged more key" \
  "events sent fast (the event log holds 100000); Wine: a fifth of the keys and key events;" \
  "floor: a trivial X window that repaints at once; platform: a window on SDL2, Cairo and" \
  "Pango, the program's libraries, that only names each key in one line of text;" \
  "one CPU: the same keys with the X server, the probe and the window on one CPU, so that no" \
  "key waits for an idle CPU to wake, which can take milliseconds in a virtual machine."
echo "Targets are for a quiet machine. Reports: $out"
# The figures inside the program; the tests run those short by themselves.
if [ -z "${1:-}" ]; then
  echo
  bash "$root/scripts/bench_inside.sh"
fi
