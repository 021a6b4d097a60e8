#!/usr/bin/env bash
# examples/cmake against the moved install: find_package(quorrel) and two
# quorrel_generate() calls in one target; after touching one description
# only its files are written anew and only what depends on them is rebuilt.
. "$(dirname "$0")/lib.sh"
require_staged
work=$QUORREL_WORK_DIR/cmake_package
copy_examples "$work"
build=$work/build
gen=$build/quorrel_generated/sample

cmake -S "$work/examples/cmake" -B "$build" -G Ninja -DCMAKE_PREFIX_PATH="$PREFIX" >"$work/configure.log" 2>&1 \
  || { cat "$work/configure.log"; fail "configure"; }
grep -qF -- "-- Using quorrel 2.22.6: $PREFIX/bin/quorrel" "$work/configure.log" \
  || { cat "$work/configure.log"; fail "quorrel_VERSION or quorrel_EXECUTABLE"; }
cmake --build "$build" -j "$JOBS" >"$work/build.log" || { cat "$work/build.log"; fail "build"; }
check_sample "$build"

# Touch one description: its step runs again and writes both its files;
# the other pair and its object stay as they are.
sleep 1
touch "$work/marker"
touch "$work/examples/sample.qrl"
ninja -C "$build" -n >"$work/plan.log"
grep -q 'Generating sample.c and sample.h' "$work/plan.log" || { cat "$work/plan.log"; fail "no regeneration planned"; }
if grep -q 'settings' "$work/plan.log"; then
  cat "$work/plan.log"; fail "the untouched description's files would be rebuilt"
fi
ninja -C "$build" >"$work/rebuild.log"
for f in "$gen/sample.c" "$gen/sample.h" "$build/sample"; do
  [ "$f" -nt "$work/marker" ] || fail "$f was not written anew"
done
for f in "$gen/settings.c" "$gen/settings.h" "$build/CMakeFiles/sample.dir/quorrel_generated/sample/settings.c.o"; do
  [ -f "$f" ] || fail "missing $f"
  [ "$f" -nt "$work/marker" ] && fail "$f was rebuilt needlessly"
done
ninja -C "$build" -n | grep -q 'no work to do' || fail "a second build still has work"
check_sample "$build"

# A new quorrel binary regenerates both pairs (the binary's time is put
# back for the other tests).
touch -r "$PREFIX/bin/quorrel" "$work/quorrel.time"
touch "$PREFIX/bin/quorrel"
ninja -C "$build" -n >"$work/plan.log"
touch -r "$work/quorrel.time" "$PREFIX/bin/quorrel"
[ "$(grep -c 'Generating .* with quorrel' "$work/plan.log")" = 2 ] \
  || { cat "$work/plan.log"; fail "a new quorrel binary does not regenerate both pairs"; }
