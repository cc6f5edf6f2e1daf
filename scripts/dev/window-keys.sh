#!/usr/bin/env bash
# Checks the window's keys on a virtual X display and writes screenshots of each state:
# F11 fills the display (letterboxed), a fullscreen game that loses focus keeps playing,
# F11 gives the window back at its size, Escape quits with status 0, and so does closing
# the window.
#   scripts/dev/window-keys.sh [SHOT_FOLDER]     (default: build/window-keys/)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${MAKEOVER_BUILD_DIR:-$root/build}"
shots="$(realpath -m "${1:-$build/window-keys}")"
# Fullscreen is the window manager's to grant, so the display runs a small one.
"$root/scripts/install-deps.sh" xdotool x11-apps imagemagick openbox
"$root/scripts/build.sh" >/dev/null
mkdir -p "$shots"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" MAKEOVER_EXE="$build/makeover" MAKEOVER_SHOTS="$shots"
exec xvfb-run -a -s "-screen 0 ${MAKEOVER_XVFB_SCREEN:-1280x1024}x24" bash -c '
set -euo pipefail
shot() { import -window root "$MAKEOVER_SHOTS/$1.png"; echo "shot $1.png"; }
size() { xdotool getwindowgeometry --shell "$window" | grep -E "^(WIDTH|HEIGHT)=" | tr "\n" " "; echo; }
openbox >/dev/null 2>&1 &
sleep 1
"$MAKEOVER_EXE" --verbose --trace "$MAKEOVER_SHOTS/keys.jsonl" 2>"$MAKEOVER_SHOTS/game.log" &
game=$!
window="$(xdotool search --sync --name "My Game" | head -1)"
sleep 2
echo "window: $(size)"
shot 1-window
xdotool windowactivate --sync "$window" key F11
sleep 2
echo "after F11: $(size)"
shot 2-fullscreen
xlogo -geometry 200x200+20+20 &
other=$!
sleep 1
xdotool search --sync --class xlogo windowactivate --sync
sleep 2
shot 3-fullscreen-unfocused
kill "$other"
xdotool windowactivate --sync "$window" key F11
sleep 2
echo "after F11 again: $(size)"
shot 4-window-again
xdotool windowactivate --sync "$window" key Escape
status=0
wait "$game" || status=$?
echo "exit status after Escape: $status"
echo "background events: $(grep -c "\"op\":\"stop\"" "$MAKEOVER_SHOTS/keys.jsonl" || true)"
# The close button: the window manager asks the window to close (its Alt+F4 does the same).
"$MAKEOVER_EXE" 2>>"$MAKEOVER_SHOTS/game.log" &
game=$!
window="$(xdotool search --sync --name "My Game" | head -1)"
sleep 2
xdotool windowactivate --sync "$window" key alt+F4
status=0
wait "$game" || status=$?
echo "exit status after closing the window: $status"
'
