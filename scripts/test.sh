#!/usr/bin/env bash
# Builds quorrel with its whole test suite and runs it with CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-tools.sh gcc=gcc clang=clang dpkg:libgtest-dev=libgtest-dev \
  meson=meson pkg-config=pkg-config make=make bash=bash zsh=zsh fish=fish \
  mandoc=mandoc dpkg:groff=groff man=man-db
scripts/build.sh -DQUORREL_TESTS=ON -DQUORREL_SANITIZED=ON
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "$(nproc)"
