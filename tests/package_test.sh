#!/usr/bin/env bash
# Packs the build as the Debian package (packaging/make-deb.sh, no compiling) and checks it:
# lintian reports no error and no warning and only the informational tags that
# packaging/lintian-accepted.txt lists with their reasons; the program sits in /usr/games
# and plays from the pack the package installs beside it.
#   tests/package_test.sh BUILD_DIR
set -euo pipefail
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package: $*" >&2; exit 1; }

deb="$("$source_dir/packaging/make-deb.sh" "$build" "$scratch/out")"

# Every tag, informational and pedantic ones included, as "LEVEL TAG" lines.
lintian --display-info --pedantic "$deb" >"$scratch/lintian.txt" 2>"$scratch/lintian.err" || true
grep -v 'running with root privileges' "$scratch/lintian.err" >&2 || true
cat "$scratch/lintian.txt"
reported="$(sed -n 's/^\([A-Z]\): [^:]*: \([^ ]*\).*/\1 \2/p' "$scratch/lintian.txt" | sort -u)"
accepted="$(sed -n 's/^\([a-z0-9][a-z0-9-]*\) .*/\1/p' "$source_dir/packaging/lintian-accepted.txt" | sort -u)"
if grep -q '^[EW] ' <<<"$reported"; then fail "lintian reports errors or warnings"; fi
unlisted="$(comm -23 <(cut -d' ' -f2 <<<"$reported" | sed '/^$/d' | sort -u) <(echo "$accepted"))"
[ -z "$unlisted" ] || fail "lintian tags not in packaging/lintian-accepted.txt: $unlisted"
stale="$(comm -13 <(cut -d' ' -f2 <<<"$reported" | sed '/^$/d' | sort -u) <(echo "$accepted"))"
[ -z "$stale" ] || fail "packaging/lintian-accepted.txt lists tags lintian no longer reports: $stale"

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
[ -x "$root/usr/games/makeover" ] || fail "usr/games/makeover is missing"
[ ! -e "$root/usr/bin" ] || fail "the package has a usr/bin"
for f in usr/share/doc/rosabels-makeover/copyright usr/share/doc/rosabels-makeover/changelog.gz \
         usr/share/man/man6/makeover.6.gz usr/share/makeover/assets/Main_BG.png; do
  [ -s "$root/$f" ] || fail "$f is missing"
done

# The packed program plays half a second of the title from the packed pack.
mkdir -p "$scratch/run"
printf 'wait 0.5\n' >"$scratch/run/title.txt"
(cd "$scratch/run" && "$root/usr/games/makeover" --headless --replay title.txt --trace trace.jsonl 2>/dev/null) ||
  fail "the packed program failed"
grep -q '"ev":"scene"' "$scratch/run/trace.jsonl" || fail "the packed program ran no scene"
if grep '"ev":"error"' "$scratch/run/trace.jsonl"; then fail "the packed program reported errors"; fi
echo "package: $(basename "$deb") passes lintian and plays"
