#!/usr/bin/env bash
# Builds the decoders the fuzz targets reach into (zlib, libpng, SDL2_image, SDL2_mixer,
# mpg123, libplist) from Debian's source packages with clang-14, libFuzzer's coverage, ASan
# and UBSan, into a prefix cached outside the checkout and keyed by their versions and this
# recipe, so that only the first build pays for it. Prints the prefix.
#   MAKEOVER_FUZZ_CACHE   the cache folder (default ~/.cache/makeover-fuzz)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sources=(zlib libpng1.6 libsdl2-image libsdl2-mixer mpg123 libplist)
cache="${MAKEOVER_FUZZ_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/makeover-fuzz}"
source_tag=fuzz-deps
source "$root/scripts/debian-source.sh"
# The instrumentation of the fuzz targets' own code (tests/fuzz/CMakeLists.txt), without
# libFuzzer's main, which only the targets link.
flags="-g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"

ensure_source_entries mpg123
list_versions "${sources[@]}"
key="$( { printf '%s\n' "${versions[@]}"; clang-14 --version | head -n 1
          cat "$root/tests/fuzz/deps/CMakeLists.txt" "$root/scripts/fuzz-deps.sh" "$root/scripts/debian-source.sh"
        } | sha256sum | cut -c1-16)"
prefix="$cache/deps-$key"
if [ -f "$prefix/lib/libplist-2.0.a" ]; then
  echo "$prefix"
  exit 0
fi

echo "fuzz-deps: building ${versions[*]} into $prefix" >&2
unpack_sources "${sources[@]}"
jobs="${MAKEOVER_JOBS:-$(nproc)}"

# mpg123 through its own configure step, which works out its many platform definitions: the
# library alone, with the portable C decoders (assembly would go uninstrumented).
mpg123="$(folder 'mpg123-*')"
(cd "$mpg123" && logged ./configure CC=clang-14 CFLAGS="$flags" --with-cpu=generic --enable-static \
  --disable-shared --disable-modules --disable-network --with-audio=dummy --with-default-audio=dummy)
logged make -C "$mpg123" -j "$jobs" src/libmpg123/libmpg123.la
mkdir -p "$work/prefix/lib" "$work/prefix/include"
cp "$mpg123/src/libmpg123/.libs/libmpg123.a" "$work/prefix/lib/"
cp "$mpg123/src/libmpg123/mpg123.h" "$mpg123/src/libmpg123/fmt123.h" "$work/prefix/include/"

logged cmake -S "$root/tests/fuzz/deps" -B "$work/build" -G Ninja -DCMAKE_C_COMPILER=clang-14 \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX="$work/prefix" \
  -DZLIB_SOURCE="$(folder 'zlib-*')" -DPNG_SOURCE="$(folder 'libpng1.6-*')" \
  -DSDL2_IMAGE_SOURCE="$(folder 'libsdl2-image-*')" -DSDL2_MIXER_SOURCE="$(folder 'libsdl2-mixer-*')" \
  -DPLIST_SOURCE="$(folder 'libplist-*')"
logged cmake --build "$work/build" -j "$jobs"
logged cmake --install "$work/build"
rm -rf "$prefix"
mv "$work/prefix" "$prefix"
echo "$prefix"
