# The Linux program: the staged ostrane, its settings in a folder of the test's
# own named by MORVEK_DATA_DIR.
SETTINGS=$E2E_OUT/data/lumacet/settings.json
start_patience=30

# program STAGE [VAR=value...]: runs the program of STAGE in the foreground.
program() {
  local stage=$1
  shift
  mkdir -p "$E2E_OUT/data"
  env MORVEK_DATA_DIR="$E2E_OUT/data" "$@" "$stage/ostrane"
}
