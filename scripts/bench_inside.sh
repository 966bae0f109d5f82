#!/usr/bin/env bash
# bench_inside.sh [--short]: builds and runs the benchmarks inside the program
# (Google Benchmark on Linux; the Direct2D frame under Wine with a timing main
# of our own) and prints one table, the targets beside the figures.
# --short: one quick run of each, to see that they work.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts=$PWD/scripts

short=0
case "${1:-}" in
  "") ;;
  --short) short=1 ;;
  *)
    echo "usage: $0 [--short]" >&2
    exit 2
    ;;
esac
if ((short)); then
  gbench=(--benchmark_min_time=0.01 --benchmark_repetitions=1)
  frames=1
  runs="one short run"
else
  gbench=(--benchmark_min_time=0.5 --benchmark_repetitions=3 --benchmark_report_aggregates_only=true)
  frames=10
  runs="median of 3 runs"
fi

export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=true
build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$(nproc)" --target "${@:2}" >/dev/null
}
echo "Building the benchmarks..." >&2
build linux tester_bench engine_bench
build windows engine_bench
bash scripts/wine-prefix.sh build/windows/wineprefix >/dev/null

results=$(mktemp)
trap 'rm -f "$results"' EXIT
echo "Running them ($runs; the Cairo and Direct2D frames take a while)..." >&2
# Lines of: name, wall time, CPU time, unit.
for program in build/linux/tester/bench/tester_bench build/linux/engine/bench/engine_bench; do
  "$program" "${gbench[@]}" --benchmark_format=csv 2>/dev/null |
    awk -F, 'NR > 1 { gsub(/"/, "", $1); if ($1 !~ /_(mean|stddev|cv)$/) { sub(/_median$/, "", $1); print $1, $3, $4, $5 } }' >>"$results"
done
# Under Wine: min and median wall time of whole frames.
WINEPREFIX=$PWD/build/windows/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
  FONTCONFIG_FILE=$scripts/wine-fonts.conf \
  bash scripts/with-xvfb.sh wine build/windows/engine/bench/engine_bench.exe "$frames" 2>/dev/null |
  tr -d '\r' | awk '/^direct2d_frame/ { sub(/:$/, "", $2); print "Direct2DFrame/" $2, $7, $4, "ms" }' >>"$results"

# The table: what each benchmark measures and its target, in this order.
awk -v load="$(uptime)" -v runs="$runs" -v frames="$frames" '
  function show(ns) {
    if (ns == "") return "-"
    if (ns < 1000) return sprintf("%.1f ns", ns)
    if (ns < 1e6) return sprintf("%.2f µs", ns / 1e3)
    return sprintf("%.2f ms", ns / 1e6)
  }
  function nanoseconds(value, unit) {
    return value * (unit == "ms" ? 1e6 : unit == "us" ? 1e3 : unit == "s" ? 1e9 : 1)
  }
  # handTimed: the time is of a part of each iteration, the CPU time of all of it.
  function row(name, what, target, limitNs, handTimed,    verdict) {
    verdict = ""
    if (limitNs && (name in wall)) verdict = wall[name] <= limitNs ? " (met)" : " (missed)"
    printf "%-62s %12s %12s   %s%s\n", what, show(wall[name]), handTimed ? "-" : show(second[name]), target, verdict
  }
  FNR == NR { wall[$1] = nanoseconds($2, $4); second[$1] = nanoseconds($3, $4); next }
  END {
    print "Inside benchmarks. Linux: Google Benchmark, " runs "; Windows: under Wine, " frames " frame(s) each."
    print "Load:" load
    print ""
    printf "%-62s %12s %12s   %s\n", "Measured", "Time", "CPU time", "Target"
    row("BM_KeyStateUpdate", "Key down or up: controller, diagnostics and event log", "<= 5 µs", 5000)
    row("BM_KeyStateUpdateOnHomeScreen/manual_time", "Key down or up as the home screen gets it (no frame)", "<= 5 µs", 5000, 1)
    row("BM_BoardIdForHid", "boardIdForHid", "-")
    row("BM_HomeKeyFrame/logged:0", "Home: frame after a key: build, layout, paint (empty log)", "-")
    row("BM_HomeKeyFrame/logged:100000", "Home: frame after a key (100,000 events in the log)", "-")
    row("BM_HomeLogFrame/logged:0", "Home: frame of the log rows once keys pause (empty log)", "-")
    row("BM_HomeLogFrame/logged:100000", "Home: frame of the log rows once keys pause (100,000 events)", "-")
    row("BM_CairoFrameCold", "Cairo/Pango: whole frame 1100 x 760, new caches", "-")
    row("BM_CairoFrameWarm", "Cairo/Pango: whole frame 1100 x 760, warm", "-")
    row("BM_CairoKeyFrame", "Cairo/Pango: frame after a key, module and pixels, unpresented", "-")
    print ""
    printf "%-62s %12s %12s   %s\n", "Measured under Wine (whole frames, wall time)", "Median", "Fastest", "Target"
    row("Direct2DFrame/cold", "Direct2D/DirectWrite: whole frame 1100 x 760, new caches", "-")
    row("Direct2DFrame/warm", "Direct2D/DirectWrite: whole frame 1100 x 760, warm", "-")
  }
' "$results" /dev/null
