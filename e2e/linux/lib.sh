# Shared by the whole-program tests: a private Xvfb, the program started from
# a stage folder, waiting on conditions with deadlines, and cleanup by PID.
set -euo pipefail

stage=$(realpath "$1")
work=$(mktemp -d)
artifacts=${E2E_ARTIFACTS:-$work}
mkdir -p "$artifacts"
pids=()

cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -f "$work/out" ]; then sed 's/^/  out: /' "$work/out" >&2; fi
  if [ -f "$work/err" ]; then sed 's/^/  err: /' "$work/err" >&2; fi
  exit 1
}

# Deadlines are generous: the machines that run these tests are often busy,
# and a deadline only bounds how long a failing test takes.
patience=30

# wait_until SECONDS COMMAND...: polls COMMAND until it succeeds or time is up.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  pids+=($!)
  wait_until "$patience" test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
}

# start_program [ARGUMENTS...]: runs the staged ostrane; its output goes to
# $work/out and $work/err, its PID into $program.
start_program() {
  "$stage/ostrane" "$@" >"$work/out" 2>"$work/err" &
  program=$!
  pids+=("$program")
}

has_line() { grep -qF -- "$1" "$work/out"; }

# wait_for_line TEXT: waits until the program's output holds a line with TEXT.
wait_for_line() { wait_until "$patience" has_line "$1" || fail "no output line with: $1"; }

# visible_window TITLE_REGEX: the id of a visible window with such a title.
# This xdotool cannot match titles stored as UTF-8 (as SDL stores them), so
# the titles are read one by one.
visible_window() {
  local id
  for id in $({ xdotool search --onlyvisible --class .; xdotool search --onlyvisible --name .; } 2>/dev/null | sort -u); do
    if xdotool getwindowname "$id" 2>/dev/null | grep -qE -- "$1"; then
      echo "$id"
      return
    fi
  done
}

# wait_for_window TITLE: waits until a visible window has TITLE; sets $window.
has_window() { [ -n "$(visible_window "$1")" ]; }
wait_for_window() {
  wait_until "$patience" has_window "$1" || fail "no visible window named $1"
  window=$(visible_window "$1")
}

focus_window() { xdotool windowfocus --sync "$1"; }

# pixels IMAGE X Y [X Y ...]: each pixel's colour as "R,G,B", one per line.
pixels() {
  local image=$1 format=""
  shift
  while (($#)); do
    format+="%[fx:round(255*p{$1,$2}.r)],%[fx:round(255*p{$1,$2}.g)],%[fx:round(255*p{$1,$2}.b)]\n"
    shift 2
  done
  /usr/bin/convert "$image" -format "$format" info:
}
