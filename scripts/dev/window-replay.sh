#!/usr/bin/env bash
# Plays a replay script as real mouse input in the game's window on a virtual X
# display, and writes the script's shots as screenshots of that display. Checks the
# desktop path (window, GPU renderer, mouse) the way a player meets it.
#   scripts/dev/window-replay.sh replays/surgery.txt [SHOT_FOLDER]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
script="$(realpath "$1")"
build="${MAKEOVER_BUILD_DIR:-$root/build}"
shots="$(realpath -m "${2:-$build/window-shots}")"

"$root/scripts/install-deps.sh" xdotool x11-apps imagemagick
"$root/scripts/build.sh"
mkdir -p "$shots"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" MAKEOVER_EXE="$build/makeover" MAKEOVER_SCRIPT="$script" MAKEOVER_SHOTS="$shots"
# MAKEOVER_XVFB_SCREEN=WxH plays on another display size (the window is scaled to fit).
exec xvfb-run -a -s "-screen 0 ${MAKEOVER_XVFB_SCREEN:-1024x1280}x24" python3 "$root/scripts/dev/window_replay.py"
