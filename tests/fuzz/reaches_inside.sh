#!/usr/bin/env bash
# Checks that a fuzz target's coverage reaches inside the decoders it links: runs it once
# over its seeds and asks that libFuzzer saw each named function run, which it sees only
# when that function's library was built with coverage.
#   reaches_inside.sh TARGET SEED_FOLDER FUNCTION...
set -euo pipefail
target="$1" seeds="$2"
shift 2
report="$("$target" -runs=0 -print_coverage=1 "$seeds" 2>&1)"
missing=0
for f in "$@"; do
  if ! grep -Eq "^COVERED_FUNC: hits: [1-9][0-9]* edges: [0-9]+/[0-9]+ $f /" <<<"$report"; then
    echo "no coverage seen in $f" >&2
    missing=1
  fi
done
exit "$missing"
