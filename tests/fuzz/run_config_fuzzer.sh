#!/bin/sh
# Builds the configuration-file fuzzer with clang and runs it: a parser that
# quorrel generates from config_fuzz.qrl reads every input as a configuration
# file and as a command line held in one string.
#   tests/fuzz/run_config_fuzzer.sh [SECONDS] [extra libFuzzer options...]
# SECONDS defaults to 300. Set JOBS=N to run N fuzzing processes at once.
# The build goes to build-fuzz/ (BUILD_DIR overrides), the growing corpus
# to BUILD_DIR/config-corpus (a copy of tests/fuzz/config_corpus), and any
# crash, leak or timeout input to BUILD_DIR/config-artifacts/. To run one
# input again, give its absolute path.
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
cmake --build "$build" --target generated_config_fuzzer

mkdir -p "$build/config-corpus" "$build/config-artifacts"
cp "$here"/config_corpus/* "$build/config-corpus/"

# Any sanitizer report stops the run, with its stack.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

cd "$build"
# Lines longer than the reader's buffer (2048 bytes) need room; an input
# runs in well under a second, so one that takes seconds is a fault (an
# include chain that does not stop); an include of the standard input must
# not wait for a terminal.
set -- -max_total_time="$seconds" -max_len=8192 -timeout=10 -dict="$here/config.dict" \
  -artifact_prefix="$build/config-artifacts/" -print_final_stats=1 "$@"
if [ "$jobs" -gt 1 ]; then
  # With -jobs each worker logs to fuzz-N.log in the build directory.
  set -- -jobs="$jobs" -workers="$jobs" "$@"
fi
exec "$build/tests/fuzz/generated_config_fuzzer" "$@" "$build/config-corpus" </dev/null
