#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with CTest. The server
# tests start a private stand-in server and stop it again (CTest fixture).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ADJUST_BUILD_DIR:-$root/build}"
bash "$root/scripts/deps.sh"
ADJUST_BUILD_DIR="$build" bash "$root/scripts/build.sh"
cd "$build"
ctest --output-on-failure -j"$(nproc)"
