# The engine's whole-program tests: the staged ostrane with the test module,
# which reports on standard output what reaches it. With E2E_TARGET=windows,
# the Windows build under Wine.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/harness.sh"

stage=$(realpath "$1")
work=$E2E_OUT
artifacts=$E2E_OUT
patience=30
launcher=("$stage/ostrane")
if [ "${E2E_TARGET:-linux}" = windows ]; then
  source "$(dirname "${BASH_SOURCE[0]}")/../lib/target_windows.sh"
  launcher=(wine "$stage/ostrane.exe")
  patience=$start_patience
fi

e2e_report() {
  if [ -f "$work/out" ]; then sed 's/^/  out: /' "$work/out"; fi
  if [ -f "$work/err" ]; then sed 's/^/  err: /' "$work/err"; fi
}

start_xvfb() { start_display 1600x900x24; }

# start_program [ARGUMENTS...]: runs the staged ostrane; its output goes to
# $work/out and $work/err, its PID into $program.
start_program() {
  "${launcher[@]}" "$@" >"$work/out" 2>"$work/err" &
  program=$!
  e2e_pids+=("$program")
}

has_line() { grep -qF -- "$1" "$work/out"; }

# wait_for_line TEXT: waits until the program's output holds a line with TEXT.
wait_for_line() { wait_until "$patience" has_line "$1" || fail "no output line with: $1"; }

# visible_window TITLE_REGEX: the id of a visible window with such a title.
visible_window() { window_titled "$1" || true; }

# wait_for_window TITLE: waits until a visible window has TITLE; sets $window.
has_window() { window_titled "$1" >/dev/null; }
wait_for_window() {
  wait_until "$patience" has_window "$1" || fail "no visible window named $1"
  window=$(visible_window "$1")
}
