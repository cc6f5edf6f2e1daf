#!/usr/bin/env bash
# Compiles each file on its own, syntax only, with the flags given, and refuses any include
# naming SDL (which the system's folder would put in reach without an include path).
#   compile_each.sh COMPILER FLAG... -- FILE...    names each file that fails; fails on any
set -euo pipefail
compiler=$1
shift
flags=()
while [[ $# -gt 0 && $1 != -- ]]; do
  flags+=("$1")
  shift
done
shift
status=0
if grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^>"]*SDL' "$@" >&2; then status=1; fi
printf '%s\0' "$@" | xargs -0 -P "${MAKEOVER_JOBS:-4}" -I{} sh -c '"$0" "$@" -x c++ {} || { echo "{}: does not compile on its own" >&2; exit 1; }' \
  "$compiler" -std=c++17 -fsyntax-only -Wno-pragma-once-outside-header "${flags[@]}" || status=1
exit $status
