#!/usr/bin/env bash
# Installs what is missing, then configures and builds the game, its asset pack and its tests.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="${MAKEOVER_BUILD_DIR:-$root/build}"
# The "default" configure preset (CMakePresets.json), in the chosen folder.
cmake -S "$root" --preset default -B "$build" >/dev/null
cmake --build "$build" -j "${MAKEOVER_JOBS:-$(nproc)}"
