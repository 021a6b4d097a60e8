#!/bin/sh
# Writes src/cmdline.c and src/cmdline.h anew from src/cmdline.qrl with the
# given quorrel, run as plain `quorrel` so that the recorded command line in
# the generated banner is the same on every machine.
#   scripts/regenerate-cmdline.sh QUORREL
set -eu
tool=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
src=$(cd "$(dirname "$0")/../src" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/quorrel-regenerate.XXXXXX")
trap 'rm -rf "$work"' EXIT
ln -s "$tool" "$work/quorrel"
cp "$src/cmdline.qrl" "$work/"
(cd "$work" && PATH="$work:$PATH" quorrel --input=cmdline.qrl)
cp "$work/cmdline.c" "$work/cmdline.h" "$src/"
