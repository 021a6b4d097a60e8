#!/bin/sh
# Builds the front-end fuzzer with clang and runs it.
#   tests/fuzz/run_frontend_fuzzer.sh [SECONDS] [extra libFuzzer options...]
# SECONDS defaults to 300. Set JOBS=N to run N fuzzing processes at once.
# A known UndefinedBehaviorSanitizer report can be skipped while it is being
# fixed with UBSAN_OPTIONS=suppressions=FILE (lines like null:some_file.cpp).
# The build goes to build-fuzz/ (BUILD_DIR overrides), the growing corpus
# to BUILD_DIR/corpus (a copy of tests/fuzz/corpus), and any crash,
# leak or timeout input to BUILD_DIR/artifacts/.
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
cmake --build "$build" --target frontend_fuzzer

mkdir -p "$build/corpus" "$build/artifacts"
cp "$here"/corpus/* "$build/corpus/"

# Any sanitizer report stops the run, with its stack.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

cd "$build"
set -- -max_total_time="$seconds" -dict="$here/qrl.dict" \
  -artifact_prefix="$build/artifacts/" -print_final_stats=1 "$@"
if [ "$jobs" -gt 1 ]; then
  # With -jobs each worker logs to fuzz-N.log in the build directory.
  set -- -jobs="$jobs" -workers="$jobs" "$@"
fi
exec "$build/tests/fuzz/frontend_fuzzer" "$@" "$build/corpus"
