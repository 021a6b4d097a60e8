#!/usr/bin/env bash
# Builds quorrel, generates the parser for the shipped example description,
# compiles a small program with it and runs that program a few times.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-example  # the tool alone, apart from the test build in build/
BUILD_DIR=$build scripts/build.sh -DQUORREL_TESTS=OFF -DQUORREL_SANITIZED=OFF
out=$build/example
mkdir -p "$out"
$build/quorrel --input examples/sample.qrl --output-dir "$out" --unamed-opts=MEMBERS
echo "quorrel wrote $out/cmdline.h and $out/cmdline.c"
cc -std=c99 -Wall -Wextra -I "$out" -o "$out/sample" examples/sample_main.c "$out/cmdline.c"

run() {
  echo
  echo "\$ sample $*"
  "$out/sample" "$@" || echo "(exit status $?)"
}
run --help
run --file=backup.tar --create -v --include='*.txt,*.md' notes.txt todo.txt
run --file=backup.tar --level=5 --extract
run --frobnicate
