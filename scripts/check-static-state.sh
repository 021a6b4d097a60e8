#!/bin/sh
# Lists the writable static state of the tool's objects: every symbol nm
# shows as b, B, d or D (zero-initialised or initialised data), leaving out
# guard variables and objects in the sections that are read-only once the
# program is loaded (.data.rel.ro: vtables, typeinfo, constant tables of
# pointers). The tool's own generated command-line parser (cmdline.c) is
# left out: its state is the generated parser's. Exits 1 when any is left,
# 2 when an object is missing.
#   scripts/check-static-state.sh OBJECT...
# An argument may hold several objects separated by ';' (a CMake list).
set -eu
objects=$(printf '%s\n' "$@" | tr ';' '\n')
[ -n "$objects" ] || { echo "no objects given" >&2; exit 2; }
for object in $objects; do
  [ -f "$object" ] || { echo "no such object: $object" >&2; exit 2; }
done
for object in $objects; do
  case $object in */cmdline.c.o) continue ;; esac
  # The names (mangled) of the symbols in read-only-after-loading sections.
  relro=$(objdump -t "$object" | awk '$0 ~ /\.data\.rel\.ro/ { print $NF }')
  nm --defined-only "$object" | awk '$2 ~ /^[bBdD]$/ { print $3 }' | while read -r symbol; do
    case " $(echo $relro) " in *" $symbol "*) continue ;; esac
    name=$(echo "$symbol" | c++filt)
    case $name in "guard variable for "*) continue ;; esac
    echo "${object##*/}: $name"
  done
done | sort | { tee /dev/stderr | grep -q . && exit 1 || exit 0; }
