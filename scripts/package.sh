#!/usr/bin/env bash
# Builds a release of the game and packs it as a Debian package (binary in /usr/games, asset
# pack, desktop entry, icon, manual page, copyright and changelog) that
# `apt-get install ./FILE.deb` installs with the libraries it needs.
#   scripts/package.sh [OUT_FOLDER]     (default: build-package/)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MAKEOVER_PACKAGE_BUILD_DIR:-$root/build-package}"
out="$(realpath -m "${1:-$build}")"
"$root/scripts/install-deps.sh"
# The "package" configure preset: a release of the game alone, under /usr/games.
cmake -S "$root" --preset package -B "$build" >/dev/null
cmake --build "$build" -j "${MAKEOVER_JOBS:-$(nproc)}"
"$root/packaging/make-deb.sh" "$build" "$out"
