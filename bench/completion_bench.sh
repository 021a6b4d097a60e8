#!/bin/sh
# Times --show-completion for each shell on descriptions with 25000 and
# 100000 accepted values of one option and with 10000 and 40000 groups of two
# options, and prints the best wall time of each. Four times the values or
# groups should cost about four times the time.
#   bench/completion_bench.sh QUORREL [RUNS]     (RUNS defaults to 3)
set -eu

. "$(dirname "$0")/bench_setup.sh"
bench_setup quorrel-completion-bench RUNS 3 "$@"
runs=$count

values() {
  awk -v n="$1" 'BEGIN {
    print "package \"bench\""
    print "version \"1.0\""
    printf "option \"pick\" p \"one of many\" values="
    for (i = 1; i <= n; i++)
      printf "%s\"value-%d\"", (i > 1 ? "," : ""), i
    print " optional"
  }'
}

groups() {
  awk -v n="$1" 'BEGIN {
    print "package \"bench\""
    print "version \"1.0\""
    for (g = 1; g <= n; g++) {
      print "defgroup \"g" g "\""
      print "groupoption \"a" g "\" - \"first of group " g "\" group=\"g" g "\""
      print "groupoption \"b" g "\" - \"second of group " g "\" group=\"g" g "\""
    }
  }'
}

now_ns() { date +%s%N; }

# Best wall time, in seconds, of $runs runs of --show-completion=$2 on file $1.
best_time() {
  best=
  i=0
  while [ "$i" -lt "$runs" ]; do
    start=$(now_ns)
    "$tool" -i "$1" --show-completion="$2" >"$work/out" || { echo "quorrel failed on $1" >&2; exit 1; }
    took=$(( $(now_ns) - start ))
    if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
    i=$((i + 1))
  done
  awk -v ns="$best" 'BEGIN { printf "%.3f", ns / 1e9 }'
}

values 25000 >values-25k.qrl
values 100000 >values-100k.qrl
groups 10000 >groups-10k.qrl
groups 40000 >groups-40k.qrl
for shell in bash zsh fish; do
  for f in values-25k values-100k groups-10k groups-40k; do
    echo "$shell, $f: best of $runs: $(best_time $f.qrl $shell) s"
  done
done
