#!/usr/bin/env bash
# quorrel_generate() against the moved install: every argument reaches the
# tool and the files are built; wrong calls stop the configure step with a
# clear message.
. "$(dirname "$0")/lib.sh"
require_staged
work=$QUORREL_WORK_DIR/cmake_calls
fresh_dir "$work/src"
build=$work/build
cp "$QUORREL_SOURCE_DIR/examples/settings.qrl" "$work/src/opts.qrl"
cat >"$work/src/main.c" <<'C'
#include "opts.h"
int main(int argc, char **argv) {
  struct opts_info args;
  if (opts_parser(argc, argv, &args) != 0)
    return 1;
  opts_parser_free(&args);
  return 0;
}
C
# The call under test comes in as CALL (CMake code); VERSION is the one asked for.
cat >"$work/src/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.18)
project(calls LANGUAGES C)
find_package(quorrel ${VERSION} CONFIG REQUIRED)
message(STATUS "found=${quorrel_FOUND} version=${quorrel_VERSION} executable=${quorrel_EXECUTABLE}")
add_executable(app main.c)
cmake_language(EVAL CODE "${CALL}")
message(STATUS "generated=${generated}")
CMAKE

configure() { # VERSION CALL: configures, output in $work/configure.log
  cmake -S "$work/src" -B "$build" -G Ninja -DCMAKE_PREFIX_PATH="$PREFIX" \
    -DVERSION="$1" -DCALL="$2" >"$work/configure.log" 2>&1
}

# Every argument, in one call.
gen=$build/parsers
configure 2.22 'quorrel_generate(app opts.qrl FILE_NAME opts OUTPUT_DIR parsers FUNC_NAME opts_parser
  ARG_STRUCT_NAME opts_info UNNAMED_OPTS STRING_PARSER INCLUDE_GETOPT MANPAGE
  COMPLETIONS fish bash fish PROGRAM opts-tool OPTIONS --long-help
  OUT_VAR generated)' || { cat "$work/configure.log"; fail "configure"; }
grep -qE -- "-- found=(1|TRUE) version=2.22.6 executable=$PREFIX/bin/quorrel\$" "$work/configure.log" \
  || { cat "$work/configure.log"; fail "quorrel_FOUND, quorrel_VERSION or quorrel_EXECUTABLE"; }
grep -qxF -- "-- generated=$gen/opts.c;$gen/opts.h;$gen/opts-tool.1;$gen/opts-tool.fish;$gen/opts-tool.bash" "$work/configure.log" \
  || { cat "$work/configure.log"; fail "OUT_VAR"; }
cmake --build "$build" >"$work/build.log" || { cat "$work/build.log"; fail "build"; }
grep -qxF '  quorrel --file-name=opts --func-name=opts_parser --arg-struct-name=opts_info --unamed-opts --string-parser --include-getopt --long-help ' "$gen/opts.c" \
  || { head -8 "$gen/opts.c"; fail "recorded command line"; }
grep -q 'opts_parser_string' "$gen/opts.h" || fail "no string parser"
# The page and the scripts are for PROGRAM, with the tool's other arguments.
head -1 "$gen/opts-tool.1" | grep -qF '.TH "OPTS\-TOOL" 1 ' || fail "opts-tool.1 is not opts-tool's page"
grep -qxF 'opts\-tool [\-h|\-\-help] [\-V|\-\-version] [\-\-owner=NAME] [\-\-no\-compress] [FILES]...' "$gen/opts-tool.1" \
  || { cat "$gen/opts-tool.1"; fail "no long usage of opts-tool with FILES in opts-tool.1"; }
grep -qxF "complete -c 'opts-tool' -e" "$gen/opts-tool.fish" || fail "opts-tool.fish does not complete opts-tool"
grep -qxF "complete -F _quorrel_complete_opts_tool -- 'opts-tool'" "$gen/opts-tool.bash" \
  || fail "opts-tool.bash does not complete opts-tool"
[ ! -e "$gen/_opts-tool" ] || fail "a zsh script that was not asked for"
grep -q 'custom_getopt_long' "$gen/opts.c" || fail "no included getopt"
"$build/app" --owner=x extra || fail "the program does not accept its options"

# A description whose name begins with a digit: the header it gives has an
# include guard that is an identifier, and it builds beside another.
cp "$work/src/opts.qrl" "$work/src/2fa.qrl"
printf '#include "2fa.h"\n#include "opts.h"\n' >"$work/src/2fa_user.c"
configure 2.22 'quorrel_generate(app opts.qrl FILE_NAME opts FUNC_NAME opts_parser ARG_STRUCT_NAME opts_info)
  quorrel_generate(app 2fa.qrl FUNC_NAME tfa_parser ARG_STRUCT_NAME tfa_info)
  target_sources(app PRIVATE 2fa_user.c)' || { cat "$work/configure.log"; fail "configure"; }
cmake --build "$build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "build with 2fa.qrl"; }
grep -qxF '#ifndef QUORREL_2FA_H' "$build/quorrel_generated/app/2fa.h" || fail "no include guard QUORREL_2FA_H"

# A description that quorrel rejects fails the build step with quorrel's
# message and the name of the file, and leaves the earlier files as they
# were.
cp "$work/src/opts.qrl" "$work/src/changing.qrl"
configure 2.22 'quorrel_generate(app changing.qrl FILE_NAME opts FUNC_NAME opts_parser ARG_STRUCT_NAME opts_info
  MANPAGE COMPLETIONS zsh)' || { cat "$work/configure.log"; fail "configure"; }
cmake --build "$build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "build"; }
[ -f "$build/quorrel_generated/app/opts.c" ] && [ -f "$build/quorrel_generated/app/app.1" ] \
  && [ -f "$build/quorrel_generated/app/_app" ] || fail "no opts.c, app.1 or _app"
rm -rf "$work/earlier" && cp -R "$build/quorrel_generated/app" "$work/earlier"
printf 'package "x"\noption "a" a "x" int oops\n' >"$work/src/changing.qrl"
if cmake --build "$build" >"$work/build.log" 2>&1; then
  fail "a rejected description builds"
fi
grep -q '^quorrel:2: ' "$work/build.log" || { cat "$work/build.log"; fail "no message from quorrel"; }
tr '\n' ' ' <"$work/build.log" | tr -s ' ' | grep -qF "quorrel failed (1) on $work/src/changing.qrl" \
  || { cat "$work/build.log"; fail "the build step does not name the description"; }
diff -r "$work/earlier" "$build/quorrel_generated/app" || fail "a failed run changed the earlier files"

# INSTALL puts the page and the scripts where man and the shells look for
# them, the bash script under the command's name.
install_call='quorrel_generate(app opts.qrl FILE_NAME opts FUNC_NAME opts_parser ARG_STRUCT_NAME opts_info MANPAGE COMPLETIONS bash zsh fish PROGRAM opts-tool INSTALL)'
rm -rf "$build"
configure 2.22 "$install_call" \
  || { cat "$work/configure.log"; fail "configure with INSTALL"; }
cmake --build "$build" >"$work/build.log" || { cat "$work/build.log"; fail "build with INSTALL"; }
rm -rf "$work/staged"
cmake --install "$build" --prefix "$work/staged" >"$work/install.log" || { cat "$work/install.log"; fail "install"; }
gen=$build/quorrel_generated/app
printf '%s\n' share/bash-completion/completions/opts-tool share/fish/vendor_completions.d/opts-tool.fish \
    share/man/man1/opts-tool.1 share/zsh/site-functions/_opts-tool \
  | diff -u - <(cd "$work/staged" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) || fail "INSTALL installs other files"
cmp "$gen/opts-tool.1" "$work/staged/share/man/man1/opts-tool.1" \
  && cmp "$gen/opts-tool.bash" "$work/staged/share/bash-completion/completions/opts-tool" \
  && cmp "$gen/_opts-tool" "$work/staged/share/zsh/site-functions/_opts-tool" \
  && cmp "$gen/opts-tool.fish" "$work/staged/share/fish/vendor_completions.d/opts-tool.fish" \
  || fail "an installed file is not the one generated"
# The folders are GNUInstallDirs' variables.
cmake -S "$work/src" -B "$build" -DVERSION=2.22 -DCALL="$install_call" -DCMAKE_INSTALL_MANDIR=doc/man \
    -DCMAKE_INSTALL_DATADIR=data >"$work/configure.log" 2>&1 \
  || { cat "$work/configure.log"; fail "configure with other install folders"; }
rm -rf "$work/staged"
cmake --install "$build" --prefix "$work/staged" >"$work/install.log" || { cat "$work/install.log"; fail "install"; }
for f in doc/man/man1/opts-tool.1 data/bash-completion/completions/opts-tool data/zsh/site-functions/_opts-tool \
         data/fish/vendor_completions.d/opts-tool.fish; do
  [ -f "$work/staged/$f" ] || fail "INSTALL does not follow CMAKE_INSTALL_MANDIR and CMAKE_INSTALL_DATADIR: no $f"
done
rm -rf "$build"

# OPTIONS takes --show-required, with or without its text: it is no show mode.
printf 'package "r"\nversion "1"\noption "name" n "the name" string required\n' >"$work/src/req.qrl"
for shown in '--show-required (mandatory)' '--show-required=NEEDED NEEDED'; do
  configure 2.22 "quorrel_generate(app req.qrl FILE_NAME opts FUNC_NAME opts_parser ARG_STRUCT_NAME opts_info
    OPTIONS ${shown% *})" || { cat "$work/configure.log"; fail "configure with OPTIONS ${shown% *}"; }
  cmake --build "$build" >"$work/build.log" || { cat "$work/build.log"; fail "build with OPTIONS ${shown% *}"; }
  grep -qF -- "the name ${shown#* }\"" "$build/quorrel_generated/app/opts.c" \
    || { grep -F 'the name' "$build/quorrel_generated/app/opts.c"; fail "OPTIONS ${shown% *} does not reach the tool"; }
done

# The check knows the tool's options: each long name of quorrel --help, with
# its argument and short letter, is in its table.
sed -n '/^  set(tool_options$/,/)$/p' "$PREFIX/lib/cmake/quorrel/QuorrelGenerate.cmake" \
  | sed '1d; s/)$//' | tr -s ' ' '\n' | sed '/^$/d' | LC_ALL=C sort >"$work/table.txt"
"$PREFIX/bin/quorrel" --help | sed -nE 's/^  (-(.), |    )--([a-z-]+)(\[=|=)?.*/\3:\4:\2/p' \
  | sed -E 's/:\[=:/:2:/; s/:=:/:1:/; s/::/:0:/; s/:$//' | LC_ALL=C sort | diff -u - "$work/table.txt" \
  || fail "the table of quorrel's options in QuorrelGenerate.cmake differs from quorrel --help"

# Wrong calls and what they say.
expect_error() { # VERSION CALL MESSAGE (an extended regular expression)
  if configure "$1" "$2"; then
    fail "configure succeeded for: $2"
  fi
  tr '\n' ' ' <"$work/configure.log" | tr -s ' ' | grep -qE -- "$3" \
    || { cat "$work/configure.log"; fail "for $2, no message matching: $3"; }
}
expect_error 2.22 'quorrel_generate(app missing.qrl)' \
  'quorrel_generate\(app missing.qrl\): the description [^ ]*/src/missing.qrl does not exist'
expect_error 2.22 'quorrel_generate(app opts.qrl FILENAME opts)' \
  'quorrel_generate\(app opts.qrl\): unknown argument\(s\): FILENAME opts'
expect_error 2.22 'quorrel_generate(nosuch opts.qrl)' \
  'quorrel_generate\(nosuch opts.qrl\): there is no target named nosuch'
expect_error 2.22 'quorrel_generate(app opts.qrl FILE_NAME)' 'FILE_NAME needs a value'
expect_error 2.22 'quorrel_generate(app opts.qrl FILE_NAME sub/opts)' 'FILE_NAME sub/opts must be a file name without folder'
expect_error 2.22 'quorrel_generate(app opts.qrl UNNAMED_OPTS A B)' 'UNNAMED_OPTS takes at most one description'
expect_error 2.22 'quorrel_generate(app opts.qrl OPTIONS --output-dir=x)' 'OPTIONS may not hold --output-dir=x'
expect_error 2.22 'quorrel_generate(app opts.qrl OPTIONS -F x)' 'OPTIONS may not hold -F'
# Short options are read letter by letter, long ones also by a prefix; the
# value of an option is no option.
for refused in -nc -c -H -lH --show-man --show-m --inp=x '--func-name=x -c'; do
  expect_error 2.22 "quorrel_generate(app opts.qrl OPTIONS $refused)" \
    "OPTIONS may not hold ${refused##* }: the input, the output files and the show modes are chosen by quorrel_generate's own arguments"
done
expect_error 2.22 'quorrel_generate(app opts.qrl MANPAGE OPTIONS --set-=x)' \
  'OPTIONS may not hold --set-=x with MANPAGE or COMPLETIONS'
expect_error 2.22 'quorrel_generate(app opts.qrl MANPAGE OPTIONS --man-inc=x.txt)' \
  'OPTIONS may not hold --man-inc=x.txt: MAN_INCLUDE gives the file'
expect_error 2.22 'quorrel_generate(app opts.qrl INSTALL)' 'INSTALL installs the files of MANPAGE and COMPLETIONS'
expect_error 2.22 'quorrel_generate(app opts.qrl)
quorrel_generate(app opts.qrl)' 'quorrel_generated/app/opts.c is already written by an earlier quorrel_generate call'
expect_error 2.22 'quorrel_generate(app opts.qrl COMPLETIONS bash csh)' \
  "COMPLETIONS: unknown shell .csh. \\(the shells are bash, zsh, fish\\)"
expect_error 2.22 'quorrel_generate(app opts.qrl COMPLETIONS)' 'COMPLETIONS needs one or more of the shells bash, zsh, fish'
expect_error 2.22 'quorrel_generate(app opts.qrl MANPAGE PROGRAM "my app")' 'the program name my app .* is not a command name'
expect_error 2.22 'quorrel_generate(app opts.qrl MANPAGE PROGRAM bin/app)' 'the program name bin/app .* is not a command name'
expect_error 2.22 'quorrel_generate(app opts.qrl PROGRAM app)' 'PROGRAM names the program of MANPAGE and COMPLETIONS'
expect_error 2.22 'quorrel_generate(app opts.qrl MANPAGE OPTIONS --set-package=x)' \
  'OPTIONS may not hold --set-package=x with MANPAGE or COMPLETIONS'
expect_error 2.22 'quorrel_generate(app opts.qrl MANPAGE)
quorrel_generate(app changing.qrl FILE_NAME other MANPAGE)' 'quorrel_generated/app/app.1 is already written by an earlier quorrel_generate call'
# Another major version is not compatible.
expect_error 3 'quorrel_generate(app opts.qrl)' 'compatible with requested version "3"'
