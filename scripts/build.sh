#!/usr/bin/env bash
# Configures and builds into $ADJUST_BUILD_DIR (default: build/ in the source
# tree). Warnings fail the build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ADJUST_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
