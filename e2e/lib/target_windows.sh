# The Windows program under Wine, in a copy of a prefix made once
# (E2E_WINEPREFIX); its settings live where Windows keeps them, under
# %APPDATA%, which Wine puts in the prefix's folder of the user.
: "${E2E_WINEPREFIX:?}"
scripts=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../scripts")
export WINEPREFIX=$E2E_OUT/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export FONTCONFIG_FILE=$scripts/wine-fonts.conf
SETTINGS=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Morvek/lumacet/settings.json
# A first start in a prefix takes Wine a while on a busy machine.
start_patience=120

bash "$scripts/wine-prefix-copy.sh" "$E2E_WINEPREFIX" "$WINEPREFIX"
# A passing test's prefix is of no further use and 70 MB large.
e2e_stops+=('[ "$e2e_status" != 0 ] || rm -rf "$WINEPREFIX"')
e2e_stops+=("wineserver -k 2>/dev/null; wineserver -w 2>/dev/null")

# exec_program STAGE [VAR=value...]: the program of STAGE in place of the
# calling shell; run it as `exec_program ... &`, so that $! is its PID (wine
# becomes the Windows process itself).
exec_program() {
  local stage=$1
  shift
  exec env "$@" wine "$stage/ostrane.exe"
}
