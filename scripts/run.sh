#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in a window. Without a display
# it says how to play headless and plays the menu replay, writing screenshots.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MAKEOVER_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. To play headless, give the game a replay script:"
  echo "  $build/makeover --headless --replay SCRIPT --trace OUT.jsonl"
  echo "Playing replays/menus.txt now; screenshots go to $build/shots/."
  mkdir -p "$build/shots"
  cd "$build/shots"
  exec "$build/makeover" --headless --replay "$root/replays/menus.txt" --trace menus.jsonl
fi
exec "$build/makeover" "$@"
