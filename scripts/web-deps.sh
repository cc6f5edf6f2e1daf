#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_image, SDL2_mixer, libplist, zlib,
# pixman) as
# WebAssembly from Debian's source packages, into a prefix cached outside the checkout and
# keyed by their versions, so that only the first build pays for it. Prints the prefix.
#   MAKEOVER_WEB_CACHE   the cache folder (default ~/.cache/makeover-web)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sources=(libsdl2 libsdl2-image libsdl2-mixer libplist zlib pixman)
cache="${MAKEOVER_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/makeover-web}"
source_tag=web-deps
source "$root/scripts/debian-source.sh"

ensure_source_entries libsdl2
list_versions "${sources[@]}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
key="$( { printf '%s\n' "${versions[@]}"; NODE_OPTIONS=--no-experimental-fetch emcc --version | head -n 1
          cat "$root"/web/deps/* "$root/scripts/web-deps.sh" "$root/scripts/debian-source.sh"; } | sha256sum | cut -c1-16)"
prefix="$cache/deps-$key"
if [ -f "$prefix/lib/libSDL2.a" ]; then
  echo "$prefix"
  exit 0
fi

echo "web-deps: building ${versions[*]} into $prefix" >&2
unpack_sources "${sources[@]}"
export NODE_OPTIONS=--no-experimental-fetch
logged emcmake cmake -S "$root/web/deps" -B "$work/build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$work/prefix" \
  -DSDL2_SOURCE="$(folder 'libsdl2-[0-9]*')" -DSDL2_IMAGE_SOURCE="$(folder 'libsdl2-image-*')" \
  -DSDL2_MIXER_SOURCE="$(folder 'libsdl2-mixer-*')" -DPLIST_SOURCE="$(folder 'libplist-*')" \
  -DZLIB_SOURCE="$(folder 'zlib-*')" -DPIXMAN_SOURCE="$(folder 'pixman-*')"
logged cmake --build "$work/build" -j "${MAKEOVER_JOBS:-$(nproc)}"
logged cmake --install "$work/build"
# nlohmann/json is header-only: the system's copy serves the browser build as it is.
cp -r /usr/include/nlohmann "$work/prefix/include/"
rm -rf "$prefix"
mv "$work/prefix" "$prefix"
echo "$prefix"
