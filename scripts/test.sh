#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MAKEOVER_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
"$root/scripts/format-check.sh"
# Each test sets its own dummy SDL drivers (tests/CMakeLists.txt).
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
