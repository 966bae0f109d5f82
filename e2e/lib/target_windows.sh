# The Windows program under Wine, in a copy of a prefix made once
# (E2E_WINEPREFIX); its settings live where Windows keeps them, under
# %APPDATA%, which Wine puts in the prefix's folder of the user.
: "${E2E_WINEPREFIX:?}"
export WINEPREFIX=$E2E_OUT/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Debian's Wine does not find its own fonts otherwise.
export FONTCONFIG_FILE=$E2E_OUT/fonts.conf
cat >"$FONTCONFIG_FILE" <<'FONTS'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include>/etc/fonts/fonts.conf</include>
  <dir>/usr/share/wine/fonts</dir>
</fontconfig>
FONTS
SETTINGS=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Morvek/lumacet/settings.json
# A first start in a prefix takes Wine a while on a busy machine.
start_patience=120

bash "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-prefix-copy.sh" "$E2E_WINEPREFIX" "$WINEPREFIX"
e2e_stops+=("wineserver -k 2>/dev/null")

# exec_program STAGE [VAR=value...]: the program of STAGE in place of the
# calling shell; run it as `exec_program ... &`, so that $! is its PID (wine
# becomes the Windows process itself).
exec_program() {
  local stage=$1
  shift
  exec env "$@" wine "$stage/ostrane.exe"
}
