#!/bin/sh
# Times the generated parser on command lines where options and ordinary
# words alternate (w1 -a w2 -a ...), with the C library's getopt_long and
# with the included one (--include-getopt), side by side: the median of RUNS
# parses of 25000 and of 100000 words. Only the parse is timed, inside the
# program. A getopt that moves the skipped words behind every option found
# takes about 16 times as long for 4 times the words; a linear one about 4.
#   bench/getopt_bench.sh QUORREL [RUNS]     (RUNS defaults to 5)
set -eu

. "$(dirname "$0")/bench_setup.sh"
bench_setup quorrel-getopt-bench RUNS 5 "$@"
runs=$count
cc=${CC:-cc}

cat >bench.qrl <<'QRL'
package "bench"
version "1"
option "all" a "an option without argument" multiple optional
QRL

cat >time_parse.c <<'C'
/* Parses a command line of N words, "w1 -a w2 -a ...", and prints the
   seconds the parse took. */
#define _POSIX_C_SOURCE 199309L
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include "cmdline.h"

int
main (int argc, char **argv)
{
  struct quorrel_args_info args_info;
  struct timespec start, end;
  char **words, *text;
  int n, i;

  if (argc != 2 || (n = atoi (argv[1])) < 2)
    return 2;
  words = malloc ((size_t) (n + 2) * sizeof *words);
  text = malloc ((size_t) n * 16);
  if (!words || !text)
    return 2;
  words[0] = argv[0];
  for (i = 1; i <= n; ++i)
    {
      words[i] = text + (size_t) i * 16 - 16;
      if (i % 2)
        sprintf (words[i], "w%d", i);
      else
        sprintf (words[i], "-a");
    }
  words[n + 1] = 0;
  clock_gettime (CLOCK_MONOTONIC, &start);
  if (cmdline_parser (n + 1, words, &args_info) != 0)
    return 1;
  clock_gettime (CLOCK_MONOTONIC, &end);
  if ((int) args_info.inputs_num != (n + 1) / 2 || (int) args_info.all_given != n / 2)
    {
      fprintf (stderr, "wrong parse\n");
      return 1;
    }
  printf ("%.4f\n", (double) (end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) / 1e9);
  cmdline_parser_free (&args_info);
  free (words);
  free (text);
  return 0;
}
C

for kind in library included; do
  mkdir "$kind"
  flag=
  [ "$kind" = included ] && flag=--include-getopt
  (cd "$kind" && "$tool" -i ../bench.qrl -u $flag &&
   "$cc" -O2 -I. -o time_parse cmdline.c ../time_parse.c)
done

# The median of $runs parses of $2 words by the program of $1.
median() {
  i=0
  while [ "$i" -lt "$runs" ]; do
    "./$1/time_parse" "$2"
    i=$((i + 1))
  done | sort -n | awk '{ t[NR] = $1 } END { printf "%.4f", t[int((NR + 1) / 2)] }'
}

printf '%-8s %16s %16s\n' words "library getopt" "included getopt"
for n in 25000 100000; do
  lib=$(median library "$n")
  inc=$(median included "$n")
  eval "lib_$n=$lib inc_$n=$inc"
  printf '%-8s %14s s %14s s\n' "$n" "$lib" "$inc"
done
awk -v l1="$lib_25000" -v l4="$lib_100000" -v i1="$inc_25000" -v i4="$inc_100000" 'BEGIN {
  printf "%-8s %16s %16s\n", "ratio", (l1 > 0 ? sprintf("%.1f", l4 / l1) : "n/a"),
         (i1 > 0 ? sprintf("%.1f", i4 / i1) : "n/a")
}'
echo "(median of $runs parses each; ratio: 100000 words over 25000, 4 when linear)"
