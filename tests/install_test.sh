#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the layout a desktop expects, and that the
# installed program plays from the pack installed beside it (not the build's own).
#   tests/install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install: $*" >&2; exit 1; }
for f in bin/makeover share/makeover/assets/Main_BG.png share/applications/makeover.desktop \
         share/icons/hicolor/256x256/apps/makeover.png; do
  [ -s "$prefix/$f" ] || fail "$f is missing"
done
grep -qx "Name=Rosabel's Makeover" "$prefix/share/applications/makeover.desktop" || fail "the desktop entry has no game name"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/makeover.desktop"
fi

# Plays half a second of the title from a folder of its own and returns the trace.
play() {
  mkdir -p "$scratch/run"
  printf 'wait 0.5\n' >"$scratch/run/title.txt"
  (cd "$scratch/run" && "$prefix/bin/makeover" --headless --replay title.txt --trace trace.jsonl 2>/dev/null)
  cat "$scratch/run/trace.jsonl"
}

trace="$(play)"
grep -q '"ev":"scene"' <<<"$trace" || fail "the installed program ran no scene"
if grep '"ev":"error"' <<<"$trace"; then fail "the installed program reported errors"; fi

# Without one of its files the installed pack is refused by name: the build's pack is not used.
rm "$prefix/share/makeover/assets/Main_Tiitle.png"
status=0
(cd "$scratch/run" && "$prefix/bin/makeover" --headless --replay title.txt 2>err.txt) || status=$?
[ "$status" -eq 1 ] || fail "the installed program took a pack without Main_Tiitle.png (status $status)"
grep -qE "the asset pack in $prefix/(bin/\.\./)?share/makeover/assets is damaged: Main_Tiitle.png is missing" \
  "$scratch/run/err.txt" ||
  fail "the installed program did not check the installed pack: $(cat "$scratch/run/err.txt")"
# A player's copy is mended by installing it again, not by the source's build script.
grep -q "Main_Tiitle.png is missing; installing the game again puts it back$" "$scratch/run/err.txt" ||
  fail "the installed program's message does not say how to mend it: $(cat "$scratch/run/err.txt")"
echo "install: layout and pack lookup are right"
