#!/usr/bin/env bash
# Plays a replay script as real mouse input in the game's window on a virtual X
# display, and writes the script's shots as screenshots of that display. Checks the
# desktop path (window, GPU renderer, mouse) the way a player meets it.
#   scripts/window-replay.sh replays/surgery.txt [SHOT_FOLDER]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
script="$(realpath "$1")"
shots="$(realpath -m "${2:-$root/build/window-shots}")"
build="${MAKEOVER_BUILD_DIR:-$root/build}"

missing=()
for p in xvfb xauth xdotool x11-apps imagemagick; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update && $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
"$root/scripts/build.sh"
mkdir -p "$shots"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" MAKEOVER_EXE="$build/makeover" MAKEOVER_SCRIPT="$script" MAKEOVER_SHOTS="$shots"
exec xvfb-run -a -s "-screen 0 1024x1280x24" python3 "$root/scripts/window_replay.py"
