#!/usr/bin/env bash
# Installs what is missing and builds the browser version into build-web/site/ (index.html
# and its js, wasm and data); with --serve, then serves it on 127.0.0.1 and prints the address.
#   ./scripts/web.sh [--serve [PORT]]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
serve=false
port=8080
if [ "${1:-}" = "--serve" ]; then
  serve=true
  port="${2:-8080}"
elif [ $# -gt 0 ]; then
  echo "usage: scripts/web.sh [--serve [PORT]]" >&2
  exit 2
fi

"$root/scripts/install-deps.sh" emscripten dpkg-dev
# The asset pack is drawn by the desktop build's generator.
build="${MAKEOVER_BUILD_DIR:-$root/build}"
cmake -S "$root" --preset default -B "$build" >/dev/null
cmake --build "$build" -j "${MAKEOVER_JOBS:-$(nproc)}" --target assets

prefix="$("$root/scripts/web-deps.sh")"
web="${MAKEOVER_WEB_BUILD_DIR:-$root/build-web}"
# Debian's emcc needs Node's shared modules, and its own fetch turned off.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}" NODE_OPTIONS=--no-experimental-fetch
# The "web" configure preset (CMakePresets.json), with the libraries' prefix and the pack.
cmake -S "$root" --preset web -B "$web" -DMAKEOVER_WEB_PREFIX="$prefix" -DMAKEOVER_WEB_ASSETS="$build/assets" >/dev/null
cmake --build "$web" -j "${MAKEOVER_JOBS:-$(nproc)}"
echo "The browser version is in $web/site/"
if $serve; then
  unset NODE_OPTIONS
  exec node "$root/scripts/web-serve.mjs" "$web/site" "$port"
fi
