#!/usr/bin/env bash
# Packs a build of the game as a Debian package: installs it into a staging tree, puts the
# program in /usr/games (the place of the games section), adds the copyright file, the
# changelog and the manual page, and writes the control file with the library packages the
# program links (dpkg-shlibdeps). No compiling: the build is packed as it is.
#   packaging/make-deb.sh BUILD_DIR OUT_DIR     prints the package's path
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(realpath "$1")"
out="$(realpath -m "$2")"
name=rosabels-makeover

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
logged="$(sed -n '1s/^[^(]*(\([^)]*\)).*/\1/p' "$here/debian/changelog")"
if [ "$version" != "$logged" ]; then
  echo "make-deb: the changelog's newest entry is $logged, the project is $version" >&2
  exit 1
fi
arch="$(dpkg --print-architecture)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Staged where dpkg-shlibdeps expects a package's files, beside a debian/control naming it.
root="$work/debian/$name"
mkdir -p "$root"
printf 'Source: %s\n\nPackage: %s\nArchitecture: any\n' "$name" "$name" >"$work/debian/control"
cmake --install "$build" --prefix "$root/usr" --strip >/dev/null
# A build for a prefix keeps bin/; the package's program goes where its section says. Both
# lie one level under the prefix, so the program's relative way to its pack still holds.
if [ -e "$root/usr/bin/makeover" ]; then
  mkdir -p "$root/usr/games"
  mv "$root/usr/bin/makeover" "$root/usr/games/makeover"
  rmdir "$root/usr/bin"
fi
doc="$root/usr/share/doc/$name"
mkdir -p "$doc"
install -m 0644 "$here/debian/copyright" "$doc/copyright"
gzip -9n -c "$here/debian/changelog" >"$doc/changelog.gz"
gzip -9nf "$root/usr/share/man/man6/makeover.6"
# Stripped of the compiler's notes as well as of its symbols.
strip --remove-section=.comment --remove-section=.note "$root/usr/games/makeover"
find "$root" -type d -exec chmod 0755 {} +
find "$root/usr" -type f -exec chmod 0644 {} +
chmod 0755 "$root/usr/games/makeover"

# dpkg-shlibdeps finds the package's root by its DEBIAN folder.
mkdir -p "$root/DEBIAN"
depends="$(cd "$work" && dpkg-shlibdeps -O "debian/$name/usr/games/makeover" | sed -n 's/^shlibs:Depends=//p')"
size="$(du -sk "$root/usr" | cut -f1)"

cat >"$root/DEBIAN/control" <<CONTROL
Package: $name
Version: $version
Architecture: $arch
Maintainer: Velmora Games <games@velmora.invalid>
Installed-Size: $size
Depends: $depends
Section: games
Priority: optional
Description: touch makeover game for portrait screens
 Rosabel, an elderly lady, goes through a surgery stage with an eye close-up,
 a spa stage, a makeup stage and a dress-up stage: drag the tools from their
 trays onto her and tap the items in the lists. The mouse is the finger.
CONTROL
(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"
chmod 0644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"

mkdir -p "$out"
deb="$out/${name}_${version}_${arch}.deb"
dpkg-deb --root-owner-group --build "$root" "$deb" >/dev/null
echo "$deb"
