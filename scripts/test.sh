#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build (the browser
# build's tests in headless Chromium among them), the sanitizer build, the monkey and the
# fuzz targets. With --quick: the build, the format check and the quick tests only
# (ctest -L quick: all but the stages' damage replays, the window's tests and the runs of
# the game binary).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MAKEOVER_BUILD_DIR:-$root/build}"
quick=0
case "${1:-}" in
  --quick) quick=1 ;;
  "") ;;
  *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
esac
"$root/scripts/build.sh"
"$root/scripts/format-check.sh"
if [ "$quick" = 1 ]; then
  exec ctest --test-dir "$build" --output-on-failure -L quick -j "${MAKEOVER_JOBS:-$(nproc)}"
fi
"$root/scripts/web.sh"
"$root/tests/web/setup.sh"
cmake -S "$root" -B "$build" -DMAKEOVER_WEB_SITE="${MAKEOVER_WEB_BUILD_DIR:-$root/build-web}/site" >/dev/null
# Each test sets its own dummy SDL drivers (tests/CMakeLists.txt).
ctest --test-dir "$build" --output-on-failure -j "${MAKEOVER_JOBS:-$(nproc)}"
# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer, the monkey's
# short seeded run on that build, and a brief run of each fuzz target.
"$root/scripts/sanitize.sh"
"$root/scripts/monkey.sh"
"$root/scripts/fuzz.sh"
