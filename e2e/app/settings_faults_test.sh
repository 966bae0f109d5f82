# The program starts, shows the home screen and changes its theme on screen
# whatever it finds in the settings file's place, and never replaces a file
# with something worse: a read-only folder, a full disk and a file-size limit
# leave the stored file as it was; a folder stays a folder; a symbolic link
# loop, a pipe, 100 MB of JSON and JSON nested 100,000 deep are read as no
# settings and replaced by the values of the run.
# Read-only folders and full disks are mounts, made by root in a mount
# namespace of the test's own so that they end with it; without root the
# folder is made read-only by its mode and a full disk is left out, and root
# that may not mount leaves out both.
if [ "$(id -u)" = 0 ] && [ -z "${E2E_OWN_MOUNTS:-}" ] && unshare -m --propagation private true 2>/dev/null; then
  E2E_OWN_MOUNTS=1 exec unshare -m --propagation private bash "$0" "$@"
fi
source "$(dirname "$0")/../lib/program.sh"

start_display
folder=$(dirname "$SETTINGS")
stored=$'{\n  "locale": "de",\n  "themeMode": "dark"\n}'

# Each case prepares the folder, and says how the run leaves the file:
# "unchanged", "folder", or "replaced" by the run's values.
read_only() {
  printf '%s' "$stored" >"$SETTINGS"
  if [ -n "${E2E_OWN_MOUNTS:-}" ]; then
    mount --bind "$folder" "$folder" && mount -o remount,bind,ro "$folder"
  else
    chmod a-w "$folder"
  fi
  outcome=unchanged
}
full_disk() {
  mount -t tmpfs -o size=16k tmpfs "$folder"
  printf '%s' "$stored" >"$SETTINGS"
  head -c 1M /dev/zero >"$folder/filler" 2>/dev/null || true
  outcome=unchanged
}
file_size_limit() {
  printf '%s' "$stored" >"$SETTINGS"
  limit_file_size=1
  outcome=unchanged
}
a_folder() {
  mkdir -p "$SETTINGS/inside"
  outcome=folder
}
a_link_loop() {
  ln -s settings.json.loop "$SETTINGS"
  ln -s settings.json "$folder/settings.json.loop"
  outcome=replaced
}
a_pipe() {
  mkfifo "$SETTINGS"
  outcome=replaced
}
huge() {
  { printf '{"locale": "de", "padding": "'; head -c 100M /dev/zero | tr '\0' x; printf '"}'; } >"$SETTINGS"
  outcome=replaced
}
deeply_nested() {
  local open close
  printf -v open '%100000s' ''
  close=${open// /]}
  printf '{"locale": "de", "deep": %s1%s}' "${open// /[}" "$close" >"$SETTINGS"
  outcome=replaced
}
undo() {
  if mountpoint -q "$folder"; then umount "$folder"; fi
  chmod -R u+w "$folder" 2>/dev/null || true
  rm -rf "$folder"
}

cases=(a_folder huge deeply_nested)
[ -n "${E2E_OWN_MOUNTS:-}" ] || [ "$(id -u)" != 0 ] && cases+=(read_only)
# Windows has neither pipes nor symbolic link loops among its files, nor
# file-size limits: under Wine such a limit ends the program with a signal
# that no Windows program can ignore.
[ "$E2E_TARGET" = linux ] && cases+=(file_size_limit a_link_loop a_pipe)
[ -n "${E2E_OWN_MOUNTS:-}" ] && cases+=(full_disk)

scheme_is() { shot theme && [ "$(probe scheme "$SHOT")" = "$1" ]; }
for case in "${cases[@]}"; do
  undo
  mkdir -p "$folder"
  limit_file_size=""
  "$case"
  [ "$outcome" = unchanged ] && first=dark || first=light
  start_app LANG=en_US.UTF-8
  # Past the limit a write fails at once, and no signal may end the program.
  [ -n "$limit_file_size" ] && prlimit --pid "$APP_PID" --fsize=0:unlimited
  focus_window "$WINDOW"
  rest_pointer
  wait_until 10 scheme_is "$first" || fail "$case: the home screen shows $(probe scheme "$SHOT")"
  # The theme button goes system, light, dark and round: two presses change
  # what a light screen shows, one a dark one.
  shot header
  read -r theme_x theme_y < <(header_icons)
  [ "$first" = light ] && click_at "$theme_x" "$theme_y"
  click_at "$theme_x" "$theme_y"
  [ "$first" = light ] && now=dark || now=light
  wait_until 10 scheme_is "$now" || fail "$case: the theme did not change on screen"
  app_running || fail "$case: the program ended"
  stop_app
  [ "$first" = light ] && theme=dark || theme=system
  case $outcome in
    unchanged) settings_is "$stored" || fail "$case: settings.json became $(head -c 200 "$SETTINGS")" ;;
    folder) [ -d "$SETTINGS/inside" ] || fail "$case: the folder in the file's place is gone" ;;
    replaced)
      settings_is $'{\n  "locale": "en",\n  "themeMode": "'"$theme"$'"\n}' ||
        fail "$case: settings.json is $(head -c 200 "$SETTINGS")"
      ;;
  esac
  [ ! -e "$SETTINGS.tmp" ] || fail "$case: a temporary file is left"
  echo "$case: passed"
done
undo
