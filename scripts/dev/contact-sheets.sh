#!/usr/bin/env bash
# Contact sheets of every screen at several screen sizes: plays the replays in replays/
# and the extra walks in scripts/dev/contact-sheets/ headlessly at each size, then tiles
# their shots with ImageMagick's montage (installed on demand).
#   scripts/dev/contact-sheets.sh [OUT_FOLDER]          (default build/contact-sheets)
# Writes OUT/by-size/WxH/SCRIPT.png (a script's shots at one size, in script order),
# OUT/by-screen/SCRIPT/SHOT.png (one shot at every size side by side) and the shots
# themselves under OUT/shots/WxH/SCRIPT/. MAKEOVER_SHEET_SIZES="768x1024 720x1280"
# chooses the sizes; the default is the four the game is judged at.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${MAKEOVER_BUILD_DIR:-$root/build}"
out="$(realpath -m "${1:-$build/contact-sheets}")"
read -r -a sizes <<<"${MAKEOVER_SHEET_SIZES:-768x1024 720x1280 1080x2340 1536x2048}"

"$root/scripts/install-deps.sh" imagemagick
"$root/scripts/build.sh"

# full_game.txt is the stage scripts played in one run: its shots are theirs.
scripts=()
for script in "$root"/replays/*.txt "$root"/scripts/dev/contact-sheets/*.txt; do
  [ "$(basename "$script")" = full_game.txt ] || scripts+=("$script")
done

# The shots a script writes, in its order.
shots_of() { sed -n 's/^[[:space:]]*shot[[:space:]]\+\([^[:space:]#]*\).*/\1/p' "$1"; }

rm -rf "$out"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
for size in "${sizes[@]}"; do
  for script in "${scripts[@]}"; do
    name="$(basename "$script" .txt)"
    dir="$out/shots/$size/$name"
    mkdir -p "$dir"
    (cd "$dir" && "$build/makeover" --headless --replay "$script" --size "$size" >/dev/null)
  done
done

# Tiles of one height, each labelled with its file name (without .png) or its size.
tile=(-font DejaVu-Sans -pointsize 18 -background '#303030' -fill white -geometry x640+6+6)
for size in "${sizes[@]}"; do
  mkdir -p "$out/by-size/$size"
  for script in "${scripts[@]}"; do
    name="$(basename "$script" .txt)"
    mapfile -t files < <(shots_of "$script" | sed "s|^|$out/shots/$size/$name/|")
    [ ${#files[@]} -gt 0 ] || continue
    montage "${tile[@]}" -label '%t' -tile 6x "${files[@]}" "$out/by-size/$size/$name.png"
  done
done
for script in "${scripts[@]}"; do
  name="$(basename "$script" .txt)"
  mkdir -p "$out/by-screen/$name"
  while read -r shot; do
    files=()
    for size in "${sizes[@]}"; do files+=(-label "$size" "$out/shots/$size/$name/$shot"); done
    montage "${tile[@]}" -tile "${#sizes[@]}x1" "${files[@]}" "$out/by-screen/$name/$shot"
  done < <(shots_of "$script")
done
echo "contact sheets in $out/by-size and $out/by-screen"
