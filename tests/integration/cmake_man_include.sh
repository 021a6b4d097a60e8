#!/usr/bin/env bash
# quorrel_generate(... MANPAGE MAN_INCLUDE file) against the moved install:
# the page gains the file's sections and lints clean; the C files do not
# record the include (they stay the same whatever folder the build runs
# in); a changed file makes the page again; a wrong file fails the build
# step with quorrel's message naming it and leaves no page that would look
# current; MAN_INCLUDE without MANPAGE, or naming no file, stops the
# configure step.
. "$(dirname "$0")/lib.sh"
require_staged
work=$QUORREL_WORK_DIR/cmake_man_include
fresh_dir "$work/src"
build=$work/build
gen=$build/quorrel_generated/app
cp "$QUORREL_SOURCE_DIR/examples/settings.qrl" "$work/src/opts.qrl"
printf 'int main(void) { return 0; }\n' >"$work/src/main.c"
mkdir "$work/src/doc"
printf '[EXAMPLES]\nRun it:\n\n  app --owner=me\n\n[SEE ALSO]\nfirst(1)\n' >"$work/src/doc/sections.txt"
cat >"$work/src/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.18)
project(include LANGUAGES C)
find_package(quorrel 2.22 CONFIG REQUIRED)
add_executable(app main.c)
cmake_language(EVAL CODE "${CALL}")
CMAKE

configure() { # CALL: configures, output in $work/configure.log
  cmake -S "$work/src" -B "$build" -G Ninja -DCMAKE_PREFIX_PATH="$PREFIX" -DCALL="$1" \
    >"$work/configure.log" 2>&1
}

configure 'quorrel_generate(app opts.qrl MANPAGE MAN_INCLUDE doc/sections.txt)' \
  || { cat "$work/configure.log"; fail "configure"; }
cmake --build "$build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "build"; }
page=$gen/app.1
lint=$(mandoc -Tlint -W warning "$page" 2>&1; groff -man -ww -z "$page" 2>&1) || true
[ -z "$lint" ] || fail "app.1 does not lint clean: $lint"
(cd "$work/src" && SOURCE_DATE_EPOCH=0 "$PREFIX/bin/quorrel" -i opts.qrl --set-package=app --show-man \
  --man-include=doc/sections.txt) | sed 1d >"$work/expected.1"
sed 1d "$page" | cmp - "$work/expected.1" || { diff "$work/expected.1" - <"$page"; fail "app.1 is not the page with the sections"; }
grep -qxF '.SH "SEE ALSO"' "$page" || fail "no SEE ALSO in app.1"
if grep -q 'man-include\|sections.txt' "$gen/opts.c" "$gen/opts.h"; then
  fail "the C files record the include"
fi

# A changed file makes the page again.
sleep 1
printf '[EXAMPLES]\nRun it:\n\n  app --owner=me\n\n[SEE ALSO]\nsecond(1)\n' >"$work/src/doc/sections.txt"
cmake --build "$build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "rebuild"; }
grep -qxF 'second(1)' "$page" || fail "the page was not made again from the changed file"

# A wrong file: the step fails with quorrel's message, which names the
# file and line, and the page is left as it was.
cp "$page" "$work/earlier.1"
printf '[EXAMPLES]\nx\n[OPTIONS]\ny\n' >"$work/src/doc/sections.txt"
if cmake --build "$build" >"$work/build.log" 2>&1; then
  fail "a wrong include file builds"
fi
grep -qF "$work/src/doc/sections.txt:3: the manual page writes the section OPTIONS itself" "$work/build.log" \
  || { cat "$work/build.log"; fail "no message naming the file and line"; }
cmp -s "$page" "$work/earlier.1" || fail "a failed run did not leave the earlier app.1 as it was"

expect_error() { # CALL MESSAGE (an extended regular expression)
  if configure "$1"; then
    fail "configure succeeded for: $1"
  fi
  tr '\n' ' ' <"$work/configure.log" | tr -s ' ' | grep -qE -- "$2" \
    || { cat "$work/configure.log"; fail "for $1, no message matching: $2"; }
}
expect_error 'quorrel_generate(app opts.qrl MAN_INCLUDE doc/sections.txt)' \
  'MAN_INCLUDE adds sections to the manual page; give MANPAGE too'
expect_error 'quorrel_generate(app opts.qrl COMPLETIONS bash MAN_INCLUDE doc/sections.txt)' \
  'MAN_INCLUDE adds sections to the manual page; give MANPAGE too'
expect_error 'quorrel_generate(app opts.qrl MANPAGE MAN_INCLUDE doc/none.txt)' \
  'the MAN_INCLUDE file [^ ]*/src/doc/none.txt does not exist'
expect_error 'quorrel_generate(app opts.qrl MANPAGE MAN_INCLUDE)' 'MAN_INCLUDE needs a value'
