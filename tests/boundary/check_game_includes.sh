#!/usr/bin/env bash
# The game's sources name only what the game may reach: quoted includes of app/, platform/
# and scenes/ from the root (no relative path into the engine), and the standard library's
# own headers (no SDL, no other library). The compiler cannot refuse those on its own: the
# system's headers are always in reach, and a relative path resolves from the file's folder.
#   check_game_includes.sh FILE...    names each include out of bounds; fails on any
set -euo pipefail
allowed='^[[:space:]]*#[[:space:]]*include[[:space:]]*("(app|platform|scenes)/[A-Za-z0-9_/]+\.h"|<[a-z_]+>)'
status=0
for f in "$@"; do
  while IFS= read -r hit; do
    [[ "${hit#*:}" =~ $allowed ]] && continue
    echo "$f:${hit%%:*}: out of the game's bounds: ${hit#*:}" >&2
    status=1
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$f")
done
exit $status
