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
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

newest_source() {
  apt-cache showsrc --only-source "$1" 2>/dev/null | awk '/^Version:/ { print $2 }' | sort -V | tail -n 1
}

# apt-get source needs deb-src entries; a plain Debian 12 lists only binary ones. The source
# entries added mirror the Debian release's own binary entries (its suites, not third-party ones).
ensure_source_entries() {
  [ -n "$(newest_source libsdl2)" ] && return 0
  . /etc/os-release
  local list=/etc/apt/sources.list.d/makeover-debian-source.sources entries
  entries="$(
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -f "$f" ] || continue
      awk -v c="$VERSION_CODENAME" '$1 == "deb" {
        i = 2; if ($2 ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
        if ($(i + 1) ~ "^" c "([-/]|$)") { sub(/^deb/, "deb-src"); print } }' "$f"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      awk -v c="$VERSION_CODENAME" 'BEGIN { RS = ""; ORS = "\n\n" }
        /(^|\n)Types:[^\n]*deb($|[ \n])/ && match($0, /(^|\n)Suites:[^\n]*/) {
          s = substr($0, RSTART, RLENGTH)
          if (s ~ "[: ]" c "([-/ ]|$)") { gsub(/(^|\n)#[^\n]*/, ""); sub(/Types:[^\n]*/, "Types: deb-src"); print } }' "$f"
    done
  )"
  if [ -z "$entries" ]; then
    echo "web-deps: no Debian $VERSION_CODENAME entries in the apt sources to add source entries for" >&2
    exit 1
  fi
  echo "web-deps: adding source entries for apt ($list)" >&2
  printf '%s\n' "$entries" | $sudo tee "$list" >/dev/null
  $sudo apt-get -o DPkg::Lock::Timeout=900 update >/dev/null
}

ensure_source_entries
versions=()
for s in "${sources[@]}"; do
  v="$(newest_source "$s")"
  [ -n "$v" ] || { echo "web-deps: no source package $s" >&2; exit 1; }
  versions+=("$s=$v")
done
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
key="$( { printf '%s\n' "${versions[@]}"; NODE_OPTIONS=--no-experimental-fetch emcc --version | head -n 1
          cat "$root"/web/deps/* "$root/scripts/web-deps.sh"; } | sha256sum | cut -c1-16)"
prefix="$cache/deps-$key"
if [ -f "$prefix/lib/libSDL2.a" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
work="$(mktemp -d "$cache/work.XXXXXX")"
trap 'rm -rf "$work"' EXIT
echo "web-deps: building ${versions[*]} into $prefix" >&2
log="$work/build.log"
# Quiet unless a step fails; then its output is shown.
logged() { "$@" >>"$log" 2>&1 || { cat "$log" >&2; echo "web-deps: failed: $*" >&2; exit 1; }; }
# Each source at the newest version that can be fetched: an index may list a version (a
# security update, say) whose files its mirror does not hold.
fetch_source() {
  local v
  for v in $(apt-cache showsrc --only-source "$1" 2>/dev/null | awk '/^Version:/ { print $2 }' | sort -V -r -u); do
    apt-get source -qq "$1=$v" >>"$log" 2>&1 && return 0
    upstream_only "$1" "$v" && return 0
  done
  cat "$log" >&2
  echo "web-deps: cannot fetch the source of $1" >&2
  return 1
}
# A mirror may hold a source's upstream tarball but not its Debian changes (a format 1.0
# diff): the tarball alone is then unpacked, once its checksum matches the package's .dsc
# (which apt checked against the signed index).
upstream_only() {
  local dsc="${1}_${2#*:}.dsc" tarball sum
  [ -f "$dsc" ] || return 1
  tarball="$(awk '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 } on && $3 ~ /\.orig\.tar\./ { print $3 }' "$dsc")"
  sum="$(awk -v f="$tarball" '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 } on && $3 == f { print $1 }' "$dsc")"
  [ -n "$tarball" ] && [ -f "$tarball" ] && [ "$(sha256sum "$tarball" | cut -d' ' -f1)" = "$sum" ] || return 1
  echo "web-deps: $1 from its upstream tarball alone (its Debian changes could not be fetched)" >&2
  tar xf "$tarball"
}
(cd "$work" && for s in "${sources[@]}"; do fetch_source "$s" || exit 1; done)
folder() { find "$work" -maxdepth 1 -type d -name "$1" | head -n 1; }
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
