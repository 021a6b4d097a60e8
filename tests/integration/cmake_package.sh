#!/usr/bin/env bash
# examples/cmake against the moved install: find_package(quorrel) and two
# quorrel_generate() calls in one target, one with the manual page and the
# completions; after touching one description only its files are written
# anew and only what depends on them is rebuilt; the install has them all.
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

# The manual page lints clean, the scripts load in their shells, and they
# are for the program named after the target.
docs="$gen/sample.1 $gen/sample.bash $gen/_sample $gen/sample.fish"
lint=$(mandoc -Tlint -W warning "$gen/sample.1" 2>&1; groff -man -ww -z "$gen/sample.1" 2>&1) || true
[ -z "$lint" ] || fail "sample.1 does not lint clean: $lint"
head -1 "$gen/sample.1" | grep -q '^\.TH "SAMPLE" 1 ' || fail "sample.1 is not sample's page"
bash -n "$gen/sample.bash" && zsh -n "$gen/_sample" && fish --no-execute "$gen/sample.fish" \
  || fail "a completion script does not load cleanly"
printf '== sample --format = \ntar\nzip\n' | diff -u - <(bash "$QUORREL_SOURCE_DIR/tests/completion/bash_complete.sh" \
  "$gen/sample.bash" 'sample --format = ') || fail "sample.bash does not complete --format="

# Touch one description: its step runs again and writes both its files;
# the other pair and its object stay as they are.
sleep 1
touch "$work/marker"
touch "$work/examples/sample.qrl"
ninja -C "$build" -n >"$work/plan.log"
grep -qF 'Generating sample.c, sample.h, sample.1, sample.bash, _sample and sample.fish from ' "$work/plan.log" \
  || { cat "$work/plan.log"; fail "no regeneration planned"; }
if grep -q 'settings' "$work/plan.log"; then
  cat "$work/plan.log"; fail "the untouched description's files would be rebuilt"
fi
ninja -C "$build" >"$work/rebuild.log"
for f in "$gen/sample.c" "$gen/sample.h" $docs "$build/sample"; do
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

cmake --install "$build" --prefix "$work/installed" >/dev/null || fail "install"
for f in bin/sample share/man/man1/sample.1 share/bash-completion/completions/sample \
         share/zsh/site-functions/_sample share/fish/vendor_completions.d/sample.fish; do
  [ -f "$work/installed/$f" ] || fail "the example does not install $f"
done
