#!/usr/bin/env bash
# Plays the monkey (seeded random input against every scene) from the sanitizer build
# (built first when out of date). Any error trace line, crash, hang or sanitizer
# report fails it. Arguments go to the monkey; without any, a short seeded run.
#   scripts/monkey.sh                                   the test command's short run
#   scripts/monkey.sh --seed 7 --events 100000          a long run
#   scripts/monkey.sh --seed 3 --events 5000 --size 720x1280
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MAKEOVER_SANITIZE_DIR:-$root/build-sanitize}"
source "$root/scripts/sanitize/env.sh"
[ $# -gt 0 ] || set -- --seed 1 --events 2100 --session 300
"$root/scripts/sanitize.sh" --build >/dev/null
exec "$build/makeover_monkey" "$@"
