#!/bin/sh
# Lists the functions that a short run of the tool executes, for the linker
# to place side by side (cmake/startup_order.txt): such a run then touches
# few pages of code. Run it on a build after larger changes to the code:
#   scripts/startup-order.sh build/quorrel >cmake/startup_order.txt
# Needs valgrind. The C library's string functions are listed also in their
# variants for newer processors than the one valgrind presents.
set -eu
[ $# -eq 1 ] || { echo "usage: $0 QUORREL" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
tool=$(readlink -f "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/quorrel-order.XXXXXX")
trap 'rm -rf "$work"' EXIT
sed -n '/^describe() {/,/^}/p' "$root/bench/speed_bench.sh" >"$work/describe.sh"
(cd "$work" && . ./describe.sh && describe 1 >one.qrl)
mkdir "$work/run"
(cd "$work/run" && valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/profile" \
  "$tool" -i ../one.qrl >/dev/null 2>&1)

echo "# The functions a one-option run executes, written by scripts/startup-order.sh."
sed -n 's/^c\{0,1\}fn=([0-9]*) //p' "$work/profile" | sed "s/'[0-9]*\$//" |
  grep -v -e '^0x' -e '^(below main)$' |
  awk '{ print }
       /_avx2|_avx_unaligned/ { v = $0; sub(/_avx2?_/, "_evex_", v); sub(/_avx2$/, "_evex", v); print v
                                v = $0; sub(/_avx2?_/, "_avx512_", v); print v }' |
  LC_ALL=C sort -u
