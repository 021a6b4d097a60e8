#!/usr/bin/env bash
# Writing that fails in the build: quorrel_generate()'s step and the build
# of quorrel's own manual page and completions write every file whole or not
# at all. A run of the tool under a file-size limit fails the build and
# leaves the earlier files of that run (and of the runs after it) byte for
# byte, with no new file beside them; the step stays due, and the next build
# writes everything.
. "$(dirname "$0")/lib.sh"
require_staged
work=$QUORREL_WORK_DIR/failed_writes
fresh_dir "$work"
mkdir "$work/src"

# A private copy of the install whose quorrel is the installed one behind a
# wrapper: the run whose arguments hold the show mode $QUORREL_FAIL_RUN (or,
# for "files", the run that writes files itself, with no show mode) may
# write 512 bytes per file; every other run is as usual.
prefix=$work/prefix
cp -R "$PREFIX" "$prefix"
mv "$prefix/bin/quorrel" "$prefix/bin/quorrel.real"
cat >"$prefix/bin/quorrel" <<'SH'
#!/usr/bin/env bash
run=files
for arg; do
  case $arg in --show-*) run=$arg ;; esac
done
if [ "$run" = "${QUORREL_FAIL_RUN:-}" ]; then
  ulimit -f 1
fi
exec -a quorrel "$(dirname "$0")/quorrel.real" "$@"
SH
chmod +x "$prefix/bin/quorrel"

# save DIR FILE...: copies of the files as they are now, in DIR/earlier.
save() {
  local dir=$1 f
  shift
  fresh_dir "$dir/earlier"
  for f in "$@"; do cp -p "$dir/$f" "$dir/earlier/$f"; done
}
# expect_failed_build BUILD FOLDER WORD MESSAGE KEPT... -- NEW...: a build
# with the run of WORD failing stops with MESSAGE and the tool's failure;
# the KEPT files are the earlier ones, the NEW ones are not, FOLDER holds
# nothing else, and the step is still due.
expect_failed_build() {
  local build=$1 dir=$2 word=$3 message=$4 f
  shift 4
  if QUORREL_FAIL_RUN=$word cmake --build "$build" >"$work/build.log" 2>&1; then
    fail "the build succeeds though the run of $word cannot write"
  fi
  grep -qF -- "$message" "$work/build.log" || { cat "$work/build.log"; fail "no message: $message"; }
  tr '\n' ' ' <"$work/build.log" | tr -s ' ' | grep -qF 'quorrel failed (1) on ' || { cat "$work/build.log"; fail "the step does not say quorrel failed"; }
  local names=(earlier)
  while [ "$1" != "--" ]; do
    cmp "$dir/$1" "$dir/earlier/$1" || fail "with $word failing, $1 is not the earlier one"
    names+=("$1")
    shift
  done
  shift
  for f in "$@"; do
    if cmp -s "$dir/$f" "$dir/earlier/$f"; then fail "with $word failing, $f was not written anew"; fi
    names+=("$f")
  done
  [ "$(ls -A "$dir")" = "$(printf '%s\n' "${names[@]}" | LC_ALL=C sort)" ] \
    || fail "with $word failing, $dir holds: $(ls -A "$dir")"
  # The plan goes to a file: grep -q would stop reading early, and under
  # pipefail ninja's broken pipe would fail the check.
  ninja -C "$build" -n >"$work/plan.log"
  grep -q 'Generating' "$work/plan.log" || fail "with $word failed, the step is no longer due"
}

# quorrel_generate(): the manual page and the three scripts, then the source
# and the header.
cp "$QUORREL_SOURCE_DIR/examples/sample.qrl" "$work/src/app.qrl"
printf 'int main(void) { return 0; }\n' >"$work/src/main.c"
cat >"$work/src/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(failed_writes LANGUAGES C)
find_package(quorrel 2.22 CONFIG REQUIRED)
add_executable(app main.c)
quorrel_generate(app app.qrl MANPAGE COMPLETIONS bash zsh fish)
CMAKE
build=$work/build
gen=$build/quorrel_generated/app
cmake -S "$work/src" -B "$build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >"$work/configure.log" 2>&1 \
  || { cat "$work/configure.log"; fail "configure"; }
cmake --build "$build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "build"; }
files=(app.c app.h app.1 app.bash _app app.fish)
save "$gen" "${files[@]}"
# File times have the clock's coarse resolution: a change made in the same
# tick as the outputs would not make them older than the description.
sleep 1
printf 'option "added" - "changes every file" flag off\n' >>"$work/src/app.qrl"

# A script fails: the page and the scripts before it are new.
expect_failed_build "$build" "$gen" --show-completion=zsh 'Error writing standard output: File too large' \
  _app app.fish app.c app.h -- app.1 app.bash
# The source and header fail: the tool's own message; the page and the
# scripts are new.
expect_failed_build "$build" "$gen" files 'Error writing app.h: File too large' \
  app.c app.h -- app.1 app.bash _app app.fish
cmake --build "$build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "the build after the failed ones"; }
for f in "${files[@]}"; do
  if cmp -s "$gen/$f" "$gen/earlier/$f"; then fail "$f was not written anew"; fi
done
ninja -C "$build" -n >"$work/plan.log"
grep -q 'no work to do' "$work/plan.log" || fail "the build after the failed ones still has work"

# quorrel's own manual page and completions, made by its build's own rules
# (cmake/QuorrelOwnDocs.cmake) with the wrapped tool: the scripts for fish,
# zsh and bash, then the page.
own=$work/own
fresh_dir "$own/src/src"
cp "$QUORREL_SOURCE_DIR/src/cmdline.qrl" "$own/src/src/cmdline.qrl"
mkdir -p "$own/src/docs"
cp "$QUORREL_SOURCE_DIR/docs/quorrel-man-sections.txt" "$own/src/docs/"
cat >"$own/src/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.16)
project(own_docs LANGUAGES NONE)
add_executable(quorrel IMPORTED)
set_target_properties(quorrel PROPERTIES IMPORTED_LOCATION "$prefix/bin/quorrel")
set(QUORREL_INSTALL OFF)
set(QUORREL_VERSION_DATE_EPOCH "${QUORREL_VERSION_DATE_EPOCH:?}")
include("$QUORREL_SOURCE_DIR/cmake/QuorrelGenerate.cmake")
include("$QUORREL_SOURCE_DIR/cmake/QuorrelOwnDocs.cmake")
CMAKE
cmake -S "$own/src" -B "$own/build" -G Ninja >"$work/configure.log" 2>&1 \
  || { cat "$work/configure.log"; fail "configure the own docs"; }
cmake --build "$own/build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "build the own docs"; }
docs=$own/build/man_and_completions
save "$docs" quorrel.1 quorrel.bash _quorrel quorrel.fish
sleep 1
printf 'option "added" - "changes every file" flag off\n' >>"$own/src/src/cmdline.qrl"
expect_failed_build "$own/build" "$docs" --show-completion=bash 'Error writing standard output: File too large' \
  quorrel.bash quorrel.1 -- quorrel.fish _quorrel
expect_failed_build "$own/build" "$docs" --show-man 'Error writing standard output: File too large' \
  quorrel.1 -- quorrel.bash quorrel.fish _quorrel
cmake --build "$own/build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "the own docs after the failed builds"; }
if cmp -s "$docs/quorrel.1" "$docs/earlier/quorrel.1"; then fail "quorrel.1 was not written anew"; fi
