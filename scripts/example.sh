#!/usr/bin/env bash
# Builds quorrel and runs it on the shipped example description.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh -DQUORREL_TESTS=OFF -DQUORREL_SANITIZED=OFF
out=build/example
mkdir -p "$out"
build/quorrel --input examples/sample.qrl --output-dir "$out"
echo "quorrel read examples/sample.qrl: status $?"
