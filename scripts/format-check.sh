#!/usr/bin/env bash
# Fails when a C++ file of the project (tracked, or new and not ignored) differs from what
# clang-format-14 makes of it (other clang-format versions format differently, so the version
# is pinned). Files are checked in parallel; a tracked file deleted from the work tree is
# skipped.
#   scripts/format-check.sh          check, listing the files that differ
#   scripts/format-check.sh --fix    reformat them in place
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
jobs="${MAKEOVER_JOBS:-$(nproc)}"
list() {
  git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' |
    while IFS= read -r -d '' f; do if [ -e "$f" ]; then printf '%s\0' "$f"; fi; done
}
if [ "${1:-}" = "--fix" ]; then
  list | xargs -0 -r -n 16 -P "$jobs" clang-format-14 -i
  exit 0
fi
# One clang-format a file, several at once; a file it would change is named.
mapfile -t bad < <(list | xargs -0 -r -P "$jobs" -I{} sh -c \
  'clang-format-14 --dry-run -Werror "$1" >/dev/null 2>&1 || echo "$1"' check {} | sort)
if [ ${#bad[@]} -gt 0 ]; then
  echo "These files are not formatted (run scripts/format-check.sh --fix):" >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
