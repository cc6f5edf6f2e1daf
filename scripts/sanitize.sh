#!/usr/bin/env bash
# Builds the game, the asset generator and the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (every report fatal) in build-sanitize, and runs the tests
# there. The same environment serves the monkey (scripts/monkey.sh).
#   scripts/sanitize.sh          build and run the tests
#   scripts/sanitize.sh --build  build only
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MAKEOVER_SANITIZE_DIR:-$root/build-sanitize}"
source "$root/scripts/sanitize/env.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAKEOVER_SANITIZE=ON \
  -DMAKEOVER_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "${MAKEOVER_JOBS:-$(nproc)}"
[ "${1:-}" = "--build" ] && exit 0
ctest --test-dir "$build" --output-on-failure -j "${MAKEOVER_JOBS:-$(nproc)}"

