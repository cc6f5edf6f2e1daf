#!/usr/bin/env bash
# Builds the fuzz targets (tests/fuzz) with clang-14's libFuzzer, ASan and UBSan in
# build-fuzz, over the decoders scripts/fuzz-deps.sh builds instrumented, checks that their
# coverage reaches inside those decoders, and runs each for a while from its seeds; a
# finding fails the run and leaves its input as build-fuzz/crash-TARGET-*.
#   scripts/fuzz.sh              each target for MAKEOVER_FUZZ_SECONDS (default 10) seconds
#   scripts/fuzz.sh image 600    one target for ten minutes
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MAKEOVER_FUZZ_DIR:-$root/build-fuzz}"
deps="$("$root/scripts/fuzz-deps.sh")"
source "$root/scripts/sanitize/env.sh"
export ASAN_OPTIONS="$ASAN_OPTIONS:suppressions=$root/tests/fuzz/asan.supp"
cmake -S "$root/tests/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMAKEOVER_FUZZ_DEPS="$deps" >/dev/null
cmake --build "$build" -j "${MAKEOVER_JOBS:-$(nproc)}"
rm -rf "$build/seeds"
mkdir -p "$build/seeds"
"$build/fuzz_seeds" "$build/seeds"
export SDL_AUDIODRIVER=dummy
ctest --test-dir "$build" --output-on-failure

targets=(replay_script particle_file image sound)
seconds="${MAKEOVER_FUZZ_SECONDS:-10}"
if [ $# -gt 0 ]; then
  targets=("$1")
  seconds="${2:-$seconds}"
fi
for t in "${targets[@]}"; do
  work="$build/corpus/$t"
  mkdir -p "$work"
  options=()
  [ -f "$root/tests/fuzz/dict/$t.dict" ] && options+=(-dict="$root/tests/fuzz/dict/$t.dict")
  seeds=("$root/tests/fuzz/corpus/$t")
  [ -d "$build/seeds/$t" ] && seeds+=("$build/seeds/$t")
  # New inputs go to the working corpus; the seeds stay as they are. -max_len is the
  # particle reader's 64 KiB cap, so inputs reach every size that reader takes.
  if ! "$build/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=0 -artifact_prefix="$build/crash-$t-" "${options[@]}" "$work" "${seeds[@]}" \
    >"$build/$t.log" 2>&1; then
    tail -40 "$build/$t.log" >&2
    echo "fuzz: $t found a fault (log: $build/$t.log)" >&2
    exit 1
  fi
  echo "fuzz: $t: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$build/$t.log" | tail -1), no findings"
done
