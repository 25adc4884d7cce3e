#!/usr/bin/env bash
# Configures (once) and builds into build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${RAGDOLL_BUILD_DIR:-$root/build}
jobs=${RAGDOLL_JOBS:-$(nproc 2>/dev/null || echo 2)}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${RAGDOLL_BUILD_TYPE:-RelWithDebInfo} ${RAGDOLL_CMAKE_ARGS:-} >/dev/null
fi
cmake --build "$build" -j "$jobs" "$@"
