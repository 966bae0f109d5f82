# The Linux program: the staged ostrane, its settings in a folder of the test's
# own named by MORVEK_DATA_DIR.
SETTINGS=$E2E_OUT/data/lumacet/settings.json
start_patience=30

# exec_program STAGE [VAR=value...]: the program of STAGE in place of the
# calling shell; run it as `exec_program ... &`, so that $! is its PID.
exec_program() {
  local stage=$1
  shift
  mkdir -p "$E2E_OUT/data"
  exec env MORVEK_DATA_DIR="$E2E_OUT/data" "$@" "$stage/ostrane"
}
