#!/usr/bin/env bash
# Configures and builds quorrel in build/ (or $BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-tools.sh cmake=cmake ninja=ninja-build g++=g++ bison=bison flex=flex makeinfo=texinfo
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja "$@" >/dev/null
cmake --build "$build_dir"
