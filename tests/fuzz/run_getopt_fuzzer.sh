#!/bin/sh
# Builds the getopt fuzzer with clang and runs it: two parsers generated
# from getopt_fuzz.qrl, one with the included getopt_long and one with the
# C library's, must agree on every command line.
#   tests/fuzz/run_getopt_fuzzer.sh [SECONDS] [extra libFuzzer options...]
# SECONDS defaults to 300. Set JOBS=N to run N fuzzing processes at once.
# The build goes to build-fuzz/ (BUILD_DIR overrides); the run works in
# BUILD_DIR/getopt-fuzz/ (its logs fuzz-N.log with JOBS), the growing corpus
# is its corpus/ (a copy of tests/fuzz/getopt_corpus), and any crash, leak
# or timeout input goes to its artifacts/.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
seconds=${1:-300}
[ $# -gt 0 ] && shift
build=${BUILD_DIR:-$root/build-fuzz}
jobs=${JOBS:-1}

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORREL_FUZZ=ON -DQUORREL_TESTS=OFF -DQUORREL_SANITIZED=OFF >/dev/null
cmake --build "$build" --target generated_getopt_fuzzer

work=$build/getopt-fuzz
mkdir -p "$work/corpus" "$work/artifacts"
cp "$here"/getopt_corpus/* "$work/corpus/"

# Any sanitizer report stops the run, with its stack.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

cd "$work"
set -- -max_total_time="$seconds" -dict="$here/getopt.dict" \
  -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$@"
if [ "$jobs" -gt 1 ]; then
  set -- -jobs="$jobs" -workers="$jobs" "$@"
fi
exec "$build/tests/fuzz/generated_getopt_fuzzer" "$@" "$work/corpus"
