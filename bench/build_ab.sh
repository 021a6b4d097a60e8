#!/bin/sh
# Two builds of quorrel side by side on the speed benchmark's descriptions,
# for changes whose effect is smaller than the noise of one run (memory
# set-up, linking): the builds take turns, which one goes first alternates
# from round to round, and every figure is the median over the rounds.
#   bench/build_ab.sh QUORREL_A QUORREL_B [ROUNDS]   (ROUNDS defaults to 21;
#   CC names the C compiler of the timing helper, cc by default)
# Per build: 20000 and 40000 options and their ratio, generating and
# reading (--show-version) 10000 options, and 20 runs of one option in
# one folder (each replaces the files of the run before), each in ms; and
# per round the ratio B/A of the one-option runs.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
. "$here/bench_setup.sh"
if [ $# -lt 2 ]; then
  echo "usage: $0 QUORREL_A QUORREL_B [ROUNDS]" >&2
  exit 2
fi
case $1 in
  /*) other=$1 ;;
  *) other=$(pwd)/$1 ;;
esac
shift
bench_setup quorrel-build-ab ROUNDS 21 "$@"
rounds=$count
a=$other b=$tool
${CC:-cc} -O2 -o run_timer "$here/run_timer.c"
sed -n '/^describe() {/,/^}/p' "$here/speed_bench.sh" >describe.sh
. ./describe.sh
describe 1 >one.qrl
describe 10000 >ten.qrl
describe 20000 >twenty.qrl
describe 40000 >forty.qrl

# Nanoseconds of COUNT runs of a command in a fresh folder.
timed() {
  count=$1
  shift
  mkdir run
  (cd run && "$work/run_timer" "$count" "$work/log" "$@")
  rm -rf run
}
measure() {
  twenty=$(timed 1 "$1" -i "$work/twenty.qrl")
  forty=$(timed 1 "$1" -i "$work/forty.qrl")
  gen=$(timed 1 "$1" -i "$work/ten.qrl")
  read=$(timed 1 "$1" -i "$work/ten.qrl" --show-version)
  one=$(timed 20 "$1" -i "$work/one.qrl")
  echo "$twenty $forty $gen $read $one" |
    awk '{ printf "%.4f %.2f %.2f %.2f %.2f %.4f\n", $2 / $1, $1 / 1e6, $2 / 1e6, $3 / 1e6, $4 / 1e6, $5 / 20e6 }' >>"$2"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >a.r; : >b.r; : >one.r
r=0
while [ "$r" -lt "$rounds" ]; do
  if [ $((r % 2)) -eq 0 ]; then
    measure "$a" a.r; measure "$b" b.r
  else
    measure "$b" b.r; measure "$a" a.r
  fi
  paste -d' ' a.r b.r | tail -1 | awk '{ printf "%.4f\n", $12 / $6 }' >>one.r
  r=$((r + 1))
done

echo "medians of $rounds rounds, A = $a, B = $b"
for x in a b; do
  f=$x.r
  echo "$x: 40000/20000 $(cut -d' ' -f1 "$f" | median)   20000 $(cut -d' ' -f2 "$f" | median) ms" \
    "  40000 $(cut -d' ' -f3 "$f" | median) ms   10000 $(cut -d' ' -f4 "$f" | median) ms" \
    "  reading 10000 $(cut -d' ' -f5 "$f" | median) ms   one option $(cut -d' ' -f6 "$f" | median) ms"
done
echo "one option, B/A: $(median <one.r)"
