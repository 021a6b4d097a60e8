#!/bin/sh
# Builds one of the fuzz targets with clang and runs it.
#   tests/fuzz/run_fuzzer.sh TARGET [SECONDS] [extra libFuzzer options...]
# TARGET is one of
#   frontend  the description front end reads every input as a .qrl file
#   config    a generated parser (config_fuzz.qrl) reads every input as a
#             configuration file and as a command line held in one string
#   getopt    two parsers generated from getopt_fuzz.qrl, one with the
#             included getopt_long and one with the C library's, must agree;
#             so must the two getopt_long functions, called in step
#   descriptions  generated valid descriptions (description_generator.cpp):
#             each accepted one must build warning-free with gcc and clang
#             as C89, C++ and C99 at -O2, its program's help must equal the
#             tool's show modes and its manual page lint clean
#             (check_descriptions.sh); seeds count up from SEED (default 1),
#             faults are kept in BUILD_DIR/descriptions-fuzz/faults/;
#             GENERATOR_OPTIONS are the generator's options (see there);
#             SANITIZED=1 runs the sanitized tool and sanitized programs
# SECONDS defaults to 300. Set JOBS=N to run N fuzzing processes at once.
# The build goes to build-fuzz/ (BUILD_DIR overrides); each target works in
# BUILD_DIR/TARGET-fuzz/: its growing corpus/ (a copy of the seeds), its
# artifacts/ (any crash, leak or timeout input) and, with JOBS, fuzz-N.log.
# A known UndefinedBehaviorSanitizer report can be skipped while it is being
# fixed with UBSAN_OPTIONS=suppressions=FILE (lines like null:some_file.cpp).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
[ $# -ge 1 ] || { echo "usage: $0 frontend|config|getopt|descriptions [SECONDS] [options...]" >&2; exit 2; }
name=$1
shift
seconds=${1:-300}
[ $# -gt 0 ] && shift

if [ "$name" = descriptions ]; then
  # Not a libFuzzer target: a plain build of the tool, the generator, and
  # batches of seeds until the time is up.
  # SANITIZED=1: the sanitized tool, and programs built with the sanitizers.
  build=${BUILD_DIR:-$root/build-descriptions}
  tool=quorrel sanitized=OFF
  if [ "${SANITIZED:-0}" = 1 ]; then
    tool=quorrel_san sanitized=ON
    export QUORREL_SANITIZED=1
  fi
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORREL_TESTS=OFF -DQUORREL_SANITIZED=$sanitized >/dev/null
  cmake --build "$build" --target $tool
  ${CXX:-c++} -std=c++17 -O2 -o "$build/description_generator" "$here/description_generator.cpp"
  work=$build/descriptions-fuzz
  # GENERATOR_OPTIONS may leave out constructs (--without FEATURE).
  options=${GENERATOR_OPTIONS-}
  rm -rf "$work/faults"
  mkdir -p "$work"
  seed=${SEED:-1}
  batch=$((${JOBS:-4} * 8))
  end=$(($(date +%s) + seconds))
  tried=0 accepted=0 rejected=0 faults=0
  while [ "$(date +%s)" -lt "$end" ]; do
    "$here/check_descriptions.sh" "$build/$tool" "$build/description_generator $options" \
      "$work" "$seed" "$batch" > "$work/batch.txt" || true
    cat "$work/batch.txt"
    line=$(head -n 1 "$work/batch.txt")
    set -- $line
    tried=$((tried + $2)) accepted=$((accepted + $4)) rejected=$((rejected + $6))
    faults=$((faults + $8))
    seed=$((seed + batch))
  done
  echo "descriptions: tried $tried accepted $accepted rejected $rejected faults $faults" \
    "(seeds ${SEED:-1} to $((seed - 1)))"
  [ "$faults" -eq 0 ]
  exit
fi

case $name in
  frontend) target=frontend_fuzzer seeds=corpus dict=qrl.dict
            set -- "$@" ;;
  # Lines longer than the reader's buffer (2048 bytes) need room; an input
  # runs in well under a second, so one that takes seconds is a fault (an
  # include chain that does not stop).
  config) target=generated_config_fuzzer seeds=config_corpus dict=config.dict
          set -- -max_len=8192 -timeout=10 "$@" ;;
  getopt) target=generated_getopt_fuzzer seeds=getopt_corpus dict=getopt.dict
          set -- "$@" ;;
  *) echo "$0: unknown target $name" >&2; exit 2 ;;
esac

build=${BUILD_DIR:-$root/build-fuzz}
jobs=${JOBS:-1}
cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORREL_FUZZ=ON -DQUORREL_TESTS=OFF -DQUORREL_SANITIZED=OFF >/dev/null
cmake --build "$build" --target "$target"

work=$build/$name-fuzz
mkdir -p "$work/corpus" "$work/artifacts"
cp "$here/$seeds"/* "$work/corpus/"

# Any sanitizer report stops the run, with its stack.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

cd "$work"
set -- -max_total_time="$seconds" -dict="$here/$dict" \
  -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$@"
if [ "$jobs" -gt 1 ]; then
  set -- -jobs="$jobs" -workers="$jobs" "$@"
fi
# An include of the standard input must not wait for a terminal.
exec "$build/tests/fuzz/$target" "$@" "$work/corpus" </dev/null
