#!/usr/bin/env bash
# The game window's CPU share on a virtual X display: 20 s on the title, 20 s on the
# still makeup stage, 20 s of the blush brush over a cheek. Extra arguments go to the game; the game's log (with its
# frame-pacing lines) is left in the build folder.
#   scripts/dev/window-cpu.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${MAKEOVER_BUILD_DIR:-$root/build}"

"$root/scripts/install-deps.sh" xdotool
"$root/scripts/build.sh"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" MAKEOVER_EXE="$build/makeover" MAKEOVER_LOG="$build/window-cpu.log"
xvfb-run -a -s "-screen 0 1024x1280x24" python3 "$root/scripts/dev/window_cpu.py" "$@"
grep "frame pacing" "$MAKEOVER_LOG" || true
