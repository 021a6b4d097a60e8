#!/usr/bin/env bash
# Builds quorrel, generates the parsers for the shipped example descriptions
# (the command line and a settings file), compiles a small program with them
# and runs that program a few times.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-example  # the tool alone, apart from the test build in build/
BUILD_DIR=$build scripts/build.sh -DQUORREL_TESTS=OFF -DQUORREL_SANITIZED=OFF
out=$build/example
mkdir -p "$out"
$build/quorrel --input examples/sample.qrl --output-dir "$out" --file-name=sample --unamed-opts=MEMBERS
$build/quorrel --input examples/settings.qrl --output-dir "$out" --file-name=settings \
  --conf-parser --func-name=settings_parser --arg-struct-name=settings_info
echo "quorrel wrote sample.h, sample.c, settings.h and settings.c into $out"
cc -std=c99 -Wall -Wextra -I "$out" -o "$out/sample" examples/sample_main.c "$out/sample.c" "$out/settings.c"
printf 'owner = "alice"\nno-compress\n' >"$out/sample.conf"

run() {
  echo
  echo "\$ sample $*"
  "$out/sample" "$@" || echo "(exit status $?)"
}
run --help
run --file=backup.tar --create -v --include='*.txt,*.md' notes.txt todo.txt
run --file=backup.tar --level=5 --extract
SAMPLE_SETTINGS=$out/sample.conf run --file=backup.tar --level=9 --create new.txt
run --frobnicate
