# A click on the footer's feedback line opens the maker's feedback page, with
# the program's tracking fields, in the desktop's browser: a stand-in
# xdg-open, first on the PATH, records what it was given.
source "$(dirname "$0")/../lib/program.sh"

start_display
browser_log=$E2E_OUT/browser.log
fake_browser=$(realpath "$(dirname "$0")/../../frame/tests/fake_browser")
start_app LANG=en_US.UTF-8 PATH="$fake_browser:$PATH" FAKE_BROWSER_LOG="$browser_log"

# The footer is the bottom bar, 30 high; its line is what differs from the
# bar's colour there.
read -r _ _ width height < <(window_geometry "$WINDOW")
mapfile -t parts < <(probe blobs "$SHOT" surfaceContainerLowest 0 $((height - 30)) "$width" "$height")
((${#parts[@]} > 2)) || fail "no footer line: ${parts[*]}"
read -r left top _ bottom <<<"${parts[0]}"
read -r _ _ right _ <<<"${parts[-1]}"
click_at $(((left + right) / 2)) $(((top + bottom) / 2))

expected="1 https://morvek.example/feedback/?utm_source=lumacet&utm_medium=footer&utm_campaign=v0.1.0"
browser_opened() { [ -f "$browser_log" ] && [ "$(cat "$browser_log")" = "$expected" ]; }
wait_until 30 browser_opened || fail "the browser got: $(cat "$browser_log" 2>&1)"
