#!/usr/bin/env bash
# The module gets the program's arguments; the program exits with 0 when
# asked to quit, and with 1 and a message when the view cannot be created.
source "$(dirname "$0")/lib.sh"
start_xvfb

start_program word "two words" "" delayed-task
wait_for_window '^ostrane$'
wait_for_line "entry with 4 arguments"
grep '^argument' "$work/out" >"$work/arguments"
printf '%s\n' "argument 0 [word]" "argument 1 [two words]" "argument 2 []" \
  "argument 3 [delayed-task]" | diff - "$work/arguments" >&2 || fail "arguments differ"

# A task posted for later and a task posted from another thread both run.
wait_for_line "task from another thread ran"
wait_for_line "delayed task ran after"
waited=$(grep -o 'delayed task ran after [0-9]*' "$work/out" | grep -o '[0-9]*$')
((waited >= 300 && waited < 1000)) || fail "the 300 ms task ran after $waited ms"

kill -TERM "$program"
status=0
wait "$program" || status=$?
[ "$status" = 0 ] || fail "exit code $status after a quit request"

# A module thread that keeps posting tasks while the program shuts down
# does not bring it down.
for attempt in 1 2 3; do
  start_program busy-worker
  wait_for_line "busy worker's task ran"
  kill -TERM "$program"
  status=0
  wait "$program" || status=$?
  [ "$status" = 0 ] || fail "exit code $status while a module thread posts tasks (attempt $attempt)"
done

# Each broken stage: the program must exit with 1 and say so.
broken=$work/broken
check_fails() {
  local what=$1 status=0
  shift
  "$broken/ostrane" "$@" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" = 1 ] || fail "$what: exit code $status"
  grep -qx "Failed to create view controller." "$work/err" || fail "$what: no message"
}
cp -r "$stage" "$broken"
check_fails "failing entry point" fail-entry
cp "$stage/libscreen_info_plugin.so" "$broken/data/app.so"
check_fails "module without an entry point"
rm "$broken/data/app.so"
check_fails "missing module"
