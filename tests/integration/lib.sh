# Shared by the integration tests (sourced). The tests work under
# $QUORREL_WORK_DIR; integration.install stages quorrel's install there and
# moves it to $PREFIX, where the other tests use it.
set -euo pipefail
: "${QUORREL_SOURCE_DIR:?}" "${QUORREL_BUILD_DIR:?}" "${QUORREL_WORK_DIR:?}"
STAGE=$QUORREL_WORK_DIR/stage
PREFIX=$QUORREL_WORK_DIR/moved/to/another/prefix
JOBS=${QUORREL_TEST_JOBS:-4}

# The CMake that configured quorrel's build.
cmake() { "${QUORREL_CMAKE:-cmake}" "$@"; }
ctest() { "${QUORREL_CTEST:-ctest}" "$@"; }

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

fresh_dir() {
  rm -rf "$1"
  mkdir -p "$1"
}

# copy_examples DIR [FROM]: a private copy of the examples in DIR/examples,
# from FROM (default: the ones installed with the staged quorrel), so that
# builds in the source folder and touched descriptions stay out of the
# other tests.
copy_examples() {
  fresh_dir "$1"
  cp -R "${2:-$PREFIX/share/doc/quorrel/examples}" "$1/examples"
}

require_staged() {
  [ -x "$PREFIX/bin/quorrel" ] || fail "no staged quorrel in $PREFIX (integration.install sets it up)"
}

# expect_run DIR STATUS STDOUT STDERR [ARG...]: runs DIR/sample as `sample`
# and compares its status, standard output and standard error exactly.
expect_run() {
  local dir=$1 want_status=$2 want_out=$3 want_err=$4 status=0
  shift 4
  (cd "$dir" && exec -a sample ./sample "$@") >"$dir/run.out" 2>"$dir/run.err" || status=$?
  printf '%s' "$want_out" | diff -u - "$dir/run.out" || fail "stdout of sample $*"
  printf '%s' "$want_err" | diff -u - "$dir/run.err" || fail "stderr of sample $*"
  [ "$status" = "$want_status" ] || fail "sample $*: status $status, expected $want_status"
}

# check_sample DIR: the example program built in DIR parses its command line
# and its settings file.
check_sample() {
  local dir=$1
  printf 'owner = "alice"\nno-compress\n' >"$dir/good.conf"
  printf 'colour = "red"\n' >"$dir/bad.conf"
  expect_run "$dir" 0 'archive: b.tar
level: 9, format: tar
action: extract
owner: nobody, compressed
exclude: *.o
' '' --file=b.tar --extract --level=9 -x '*.o'
  SAMPLE_SETTINGS=good.conf expect_run "$dir" 0 'archive: b.tar
level: 3, format: tar
action: create
owner: alice, uncompressed
member: one
member: two
' '' -f b.tar -c -l 3 one two
  SAMPLE_SETTINGS=bad.conf expect_run "$dir" 1 '' "sample: unrecognized option '--colour=red'
" -f b.tar -c
  expect_run "$dir" 1 '' "sample: unrecognized option '--frobnicate'
" --frobnicate
  expect_run "$dir" 0 'sample 1.0
' '' --version
}

# same_files DIR_A DIR_B FILE...: each FILE is the same byte for byte in both.
same_files() {
  local a=$1 b=$2 f
  shift 2
  for f in "$@"; do
    cmp "$a/$f" "$b/$f" || fail "$f differs between $a and $b"
  done
}
GENERATED_FILES="sample.c sample.h settings.c settings.h"
