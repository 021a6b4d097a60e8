#!/usr/bin/env bash
# A project that adds quorrel's source tree with add_subdirectory and then
# the example (the same quorrel_generate() calls) builds and runs, without
# any of quorrel's tests, sanitized build or benchmarks.
. "$(dirname "$0")/lib.sh"
work=$QUORREL_WORK_DIR/subdirectory
copy_examples "$work" "$QUORREL_SOURCE_DIR/examples"
cat >"$work/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.16)
project(consumer LANGUAGES C)
add_subdirectory("$QUORREL_SOURCE_DIR" quorrel)
add_subdirectory(examples/cmake sample)
CMAKE
build=$work/build
cmake -S "$work" -B "$build" -G Ninja >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; fail "configure"; }
cmake --build "$build" -j "$JOBS" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "build"; }
check_sample "$build/sample"

targets=$(ninja -C "$build" -t targets all)
for name in quorrel_san e2e_runner unit_tests bench regenerate_cmdline manual quorrel_man_and_completions; do
  if printf '%s\n' "$targets" | grep -qE "(^|/)$name(:| )"; then
    fail "the consumer's build has quorrel's $name"
  fi
done
[ -z "$(ctest --test-dir "$build" -N | grep 'Test *#')" ] || fail "the consumer has quorrel's tests"
