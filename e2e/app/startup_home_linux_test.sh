# Without a usable home the program opens a working window: with HOME unset
# or naming no folder it keeps its settings in the temporary folder and
# creates no home; with a read-only home or an unusable XDG_CONFIG_HOME it
# keeps them in memory only and changes nothing on disk.
# A read-only home is a mount, made by root in a mount namespace of the
# test's own so that it ends with it; without root the folder's mode does,
# and root that may not mount leaves it out.
if [ "$(id -u)" = 0 ] && [ -z "${E2E_OWN_MOUNTS:-}" ] && unshare -m --propagation private true 2>/dev/null; then
  E2E_OWN_MOUNTS=1 exec unshare -m --propagation private bash "$0" "$@"
fi
source "$(dirname "$0")/../lib/program.sh"

start_display
unset XDG_CONFIG_HOME
export TMPDIR=$E2E_OUT/tmp
in_temporary=$TMPDIR/Morvek/lumacet/settings.json
home=$E2E_OUT/home
a_file=$E2E_OUT/a-file
saved_home=$HOME

no_home() { unset HOME; expect=$in_temporary; }
missing_home() { HOME=$home/missing; expect=$in_temporary; }
read_only_home() {
  HOME=$home
  if [ -n "${E2E_OWN_MOUNTS:-}" ]; then
    mount --bind "$home" "$home" && mount -o remount,bind,ro "$home"
  else
    chmod a-w "$home"
  fi
  expect=""
}
config_home_a_file() { HOME=$home XDG_CONFIG_HOME=$a_file; export XDG_CONFIG_HOME; expect=""; }

cases=(no_home missing_home config_home_a_file)
[ -n "${E2E_OWN_MOUNTS:-}" ] || [ "$(id -u)" != 0 ] && cases+=(read_only_home)
for case in "${cases[@]}"; do
  rm -rf "$TMPDIR" "$home" "$a_file"
  mkdir -p "$TMPDIR" "$home"
  echo "not a folder" >"$a_file"
  export HOME=$saved_home
  unset XDG_CONFIG_HOME
  "$case"
  # An empty MORVEK_DATA_DIR counts as unset.
  start_app LANG=en_US.UTF-8 MORVEK_DATA_DIR=
  export HOME=$saved_home
  focus_window "$WINDOW"
  rest_pointer
  dark_theme_by_button "$case" || fail "$case: the theme did not change"
  if [ -n "$expect" ]; then
    SETTINGS=$expect
    wait_until 10 settings_is $'{\n  "locale": "en",\n  "themeMode": "dark"\n}' ||
      fail "$case: $expect holds $(cat "$expect" 2>&1)"
  fi
  app_running || fail "$case: the program ended"
  stop_app
  if mountpoint -q "$home"; then umount "$home"; fi
  chmod -R u+w "$home"
  [ -z "$(ls -A "$home")" ] || fail "$case: the home got $(ls -A "$home")"
  [ -n "$expect" ] || [ -z "$(ls -A "$TMPDIR")" ] || fail "$case: the temporary folder got $(ls -A "$TMPDIR")"
  echo "$case: passed"
done
