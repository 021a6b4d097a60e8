#!/bin/sh
# Checks generated descriptions end to end.
#   check_descriptions.sh QUORREL GENERATOR WORKDIR FIRST_SEED COUNT
# GENERATOR is the generator's command, with options if any (an absolute
# path, as the checks run in their own directories).
# For each seed from FIRST_SEED on, the generator writes a description; the
# tool must accept it or reject it with a message and status 1 (anything
# else is a fault). An accepted description's parser is built with gcc and
# clang at -pedantic -Wall -Wextra -Werror (tests/e2e/build-program.sh) as
# C89 (without long long types, as the header has them only with
# HAVE_LONG_LONG), as C++ and as C99 at -O2 with long long types, and the
# C99 program's --help, and --full-help and --detailed-help where it has
# them, must equal the tool's --show-help etc. byte for byte, as must the
# --help of the C89 and C++ builds; the manual page must lint clean with
# mandoc (where it is installed; MAN_LINT=0 skips it). Each fault is kept in
# WORKDIR/faults/SEED/ with its description and log, each rejection's
# message in WORKDIR/rejected/SEED.
# Prints one line "tried N accepted A rejected R faults F", then one
# "built as c89 N c++ N c99 N"; the status is 1 when there was a fault. Set
# JOBS=N for N seeds at a time (default 4).
set -u

here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" != --one ]; then
  [ $# -eq 5 ] || { echo "usage: $0 QUORREL GENERATOR WORKDIR FIRST_SEED COUNT" >&2; exit 2; }
  quorrel=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
  generator=$2
  mkdir -p "$3/faults" "$3/results" "$3/rejected"
  work=$(cd "$3" && pwd)
  first=$4 count=$5
  build_program=$here/../e2e/build-program.sh
fi
jobs=${JOBS:-4}

# One seed; writes its outcome (accepted, rejected or fault) to results/SEED.
check_one() {
  seed=$1
  dir=$work/run-$seed
  rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || return
  outcome=accepted built=
  fault() {
    outcome=fault
    mkdir -p "$work/faults/$seed"
    cp d.qrl "$work/faults/$seed/"
    printf '%s\n' "$1" >> "$work/faults/$seed/log"
    [ -f log.txt ] && cat log.txt >> "$work/faults/$seed/log"
  }
  $generator "$seed" > d.qrl
  "$quorrel" -i d.qrl > log.txt 2>&1
  status=$?
  if [ $status -eq 1 ] && [ -s log.txt ] && [ ! -e cmdline.c ]; then
    outcome=rejected
    cp log.txt "$work/rejected/$seed"
  elif [ $status -ne 0 ]; then
    fault "quorrel exited with $status"
  else
    inputs=
    grep -q inputs_num cmdline.h && inputs=--inputs
    "$quorrel" -i d.qrl --show-help > help.txt 2> /dev/null
    for std in c89 c++; do
      (
        sh "$build_program" --std $std $inputs > log.txt 2>&1 || exit 1
        ./prog --help > prog.txt 2> log.txt && cmp -s prog.txt help.txt || exit 3
      )
      case $? in
        0) built="$built $std" ;;
        1) fault "the generated parser does not build warning-free as $std" ;;
        *) fault "--help of the $std build differs from --show-help" ;;
      esac
    done
    if ! sh "$build_program" $inputs -- -O2 -DHAVE_LONG_LONG > log.txt 2>&1; then
      fault "the generated parser does not build warning-free as c99 at -O2"
    else
      built="$built c99"
      for mode in help full-help detailed-help; do
        case $mode in
          full-help) grep -q _print_full_help cmdline.h || continue ;;
          detailed-help) grep -q _print_detailed_help cmdline.h || continue ;;
        esac
        ./prog --$mode > prog.txt 2> log.txt
        [ $? -eq 0 ] || fault "./prog --$mode failed"
        ./prog-clang --$mode > clang.txt 2>> log.txt
        "$quorrel" -i d.qrl --show-$mode > show.txt 2>> log.txt
        [ $? -eq 0 ] || fault "quorrel --show-$mode failed"
        if ! cmp -s prog.txt show.txt || ! cmp -s prog.txt clang.txt; then
          diff prog.txt show.txt > log.txt
          fault "--$mode differs from --show-$mode (or between gcc and clang)"
        fi
      done
      # The manual page lints clean, where mandoc is installed.
      if [ "${MAN_LINT:-1}" = 1 ] && command -v mandoc > /dev/null; then
        "$quorrel" -i d.qrl --show-man > page.1 2>> log.txt
        mandoc -Tlint -W warning page.1 > log.txt 2>&1
        [ -s log.txt ] && fault "the manual page does not lint clean"
      fi
      ./prog --version > version.txt 2>/dev/null
      "$quorrel" -i d.qrl --show-version > show.txt
      # --version goes on with the version text.
      head -c "$(wc -c < show.txt)" version.txt | cmp -s - show.txt ||
        fault "--show-version does not begin --version"
    fi
  fi
  printf '%s\n' $outcome ${built:-} > "$work/results/$seed"
  cd "$work" && rm -rf "$dir"
}

# "--one SEED": one seed, with the settings in the environment (for xargs).
if [ "${1:-}" = --one ]; then
  check_one "$2"
  exit 0
fi

export quorrel generator work build_program
rm -f "$work"/results/*
i=0
while [ $i -lt "$count" ]; do
  echo $((first + i))
  i=$((i + 1))
done | xargs -P "$jobs" -n 1 sh "$0" --one

tried=$(ls "$work/results" | wc -l)
accepted=$(grep -l -x accepted "$work"/results/* 2>/dev/null | wc -l)
rejected=$(grep -l -x rejected "$work"/results/* 2>/dev/null | wc -l)
faults=$(grep -l -x fault "$work"/results/* 2>/dev/null | wc -l)
echo "tried $tried accepted $accepted rejected $rejected faults $faults"
built=
for std in c89 c++ c99; do
  built="$built $std $(grep -l -x -F "$std" "$work"/results/* 2>/dev/null | wc -l)"
done
echo "built as$built"
for f in $(grep -l -x fault "$work"/results/* 2>/dev/null); do
  seed=$(basename "$f")
  echo "fault, seed $seed: $(head -n 1 "$work/faults/$seed/log")"
done
[ "$faults" -eq 0 ]
