#!/bin/sh
# Compiles a generated parser with a driver program into ./prog, with gcc
# and with clang, at -std=c99 -pedantic -Wall -Wextra -Werror (and with the
# address and undefined-behaviour sanitizers when QUORREL_SANITIZED=1).
# Both compilers must accept the code; ./prog is gcc's build, ./prog-clang
# clang's.
#
#   build-program.sh [--std STD] [--source FILE] [--header FILE] [--parser NAME]
#                    [--struct NAME] [--inputs] [--driver FILE] [-- CFLAGS...]
#
# --std      the language both files are compiled as: c89, c99 (the
#            default), c11 or c17 with gcc and clang, or c++ with g++ and
#            clang++ (at their default standard, also -pedantic). As C89,
#            literals may be longer than the 509 characters that C89
#            compilers need accept (-Wno-overlength-strings): the parser
#            holds texts up to the C99 limit in one literal.
# --source   the generated source (default cmdline.c), compiled as the language
#            its extension
# --header   the generated header (default: the source with .h)
# --parser   the parser's function name (default cmdline_parser)
# --struct   the structure's name (default quorrel_args_info)
# --inputs   the parser accepts unnamed arguments: the driver prints them
# --driver   another driver instead of driver/main.c (for a case that needs
#            to look at the structure itself); it gets the same macros
set -e

here=$(cd "$(dirname "$0")" && pwd)
source=cmdline.c
header=
parser=cmdline_parser
struct=quorrel_args_info
driver=$here/driver/main.c
inputs=
std=c99

while [ $# -gt 0 ]; do
  case $1 in
    --std) std=$2; shift 2 ;;
    --source) source=$2; shift 2 ;;
    --header) header=$2; shift 2 ;;
    --parser) parser=$2; shift 2 ;;
    --struct) struct=$2; shift 2 ;;
    --driver) driver=$2; shift 2 ;;
    --inputs) inputs=-DWITH_INPUTS; shift ;;
    --) shift; break ;;
    *) echo "build-program.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
[ -n "$header" ] || header=${source%.*}.h

cc=gcc clang=clang lang=c flags="-std=$std -pedantic"
case $std in
  c89) flags="$flags -Wno-overlength-strings" ;;
  c99|c11|c17) ;;
  c++) cc=g++ clang=clang++ lang=c++ flags=-pedantic ;;
  *) echo "build-program.sh: unknown language $std" >&2; exit 2 ;;
esac

sanitize=
if [ "$QUORREL_SANITIZED" = 1 ]; then
  sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
fi

cc_build() {
  compiler=$1 output=$2
  shift 2
  "$compiler" $flags -Wall -Wextra -Werror $sanitize $inputs \
    "-DHEADER=\"$header\"" "-DPARSER=$parser" "-DARGS_INFO=$struct" \
    -I. "$@" -o "$output" -x $lang "$source" -x $lang "$driver"
}

cc_build $cc prog "$@"
cc_build $clang prog-clang "$@"
