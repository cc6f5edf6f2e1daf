#!/usr/bin/env bash
# Builds a release of the game and packs it as a Debian package (binary, asset pack, desktop
# entry, icon) that `apt-get install ./FILE.deb` installs with the libraries it needs.
#   scripts/package.sh [OUT_FOLDER]     (default: build-package/)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MAKEOVER_PACKAGE_BUILD_DIR:-$root/build-package}"
out="$(realpath -m "${1:-$build}")"
# dpkg-shlibdeps (dpkg-dev) and file find the library packages the binary links.
"$root/scripts/install-deps.sh" dpkg-dev file
# The "package" configure preset: a release of the game alone, under /usr.
cmake -S "$root" --preset package -B "$build" >/dev/null
cmake --build "$build" -j "${MAKEOVER_JOBS:-$(nproc)}"
mkdir -p "$out"
(cd "$build" && cpack -B "$out" >/dev/null)
rm -rf "$out/_CPack_Packages"
ls "$out"/*.deb
