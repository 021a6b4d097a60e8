#!/bin/sh
# Runs two builds of quorrel side by side and reports every difference in
# what they write: generated files, standard output, standard error, status.
# For changes that must not change the output (speed work, clean-ups).
#   scripts/compare-outputs.sh OLD_QUORREL NEW_QUORREL GENERATOR [SEEDS]
# The descriptions: every .qrl file the e2e cases write, the examples,
# src/cmdline.qrl, the benchmark's descriptions of 1 and 3000 options, and
# SEEDS (default 150) descriptions from GENERATOR (the build's
# tests/description_generator); each with several option sets, the show
# modes, the manual page and the completions, and once from standard input;
# then the tool's own help, version and its first errors.
# Prints IDENTICAL and exits 0 when nothing differs.
set -u
[ $# -ge 3 ] || { echo "usage: $0 OLD_QUORREL NEW_QUORREL GENERATOR [SEEDS]" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
old=$(readlink -f "$1") new=$(readlink -f "$2") gen=$(readlink -f "$3") seeds=${4:-150}
work=$(mktemp -d "${TMPDIR:-/tmp}/quorrel-compare.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/oldbin" "$work/newbin"
# Both run as "quorrel" from the same folders: the command line in the
# generated files' banner is then the same.
ln -s "$old" "$work/oldbin/quorrel"
ln -s "$new" "$work/newbin/quorrel"

for f in "$root"/tests/e2e/cases/*.e2e; do
  awk -v base="$work/corpus/$(basename "$f" .e2e)" '
    /^>>> / { if (out) close(out); out = "" }
    /^>>> file .*\.qrl/ { n++; out = base "_" n ".qrl"; next }
    /^>>> / { next }
    out { print > out }' "$f"
done
cp "$root/src/cmdline.qrl" "$work/corpus/self.qrl"
for e in $(find "$root/examples" -name '*.qrl'); do cp "$e" "$work/corpus/example_$(basename "$e")"; done
i=1
while [ "$i" -le "$seeds" ]; do "$gen" "$i" >"$work/corpus/generated_$i.qrl"; i=$((i + 1)); done
sed -n '/^describe() {/,/^}/p' "$root/bench/speed_bench.sh" >"$work/describe.sh"
(cd "$work/corpus" && . ../describe.sh && describe 1 >bench_1.qrl && describe 3000 >bench_3000.qrl)

runs=0 diffs=0
for q in "$work"/corpus/*.qrl; do
  name=$(basename "$q" .qrl)
  for set in "" "-C -S -G" "-l --default-optional -u --show-required --strict-hidden" \
             "-n -N -e --no-help --no-version -a my_args -f my_parse -F outname" \
             "--output-dir=o -c cc -H hh -g --set-package=x --set-version=2" \
             "--show-help" "--show-full-help" "--show-detailed-help" "--show-version" "--show-man" \
             "--show-completion=bash" "--show-completion=zsh" "--show-completion=fish"; do
    for who in old new; do
      rm -rf "$work/$who"
      mkdir "$work/$who" "$work/$who/o"
      # shellcheck disable=SC2086
      (cd "$work/$who" && PATH="$work/${who}bin:$PATH" SOURCE_DATE_EPOCH=1700000000 \
        quorrel -i "$q" $set >stdout 2>stderr; echo $? >status)
    done
    runs=$((runs + 1))
    if ! diff -r "$work/old" "$work/new" >"$work/diff" 2>&1; then
      diffs=$((diffs + 1))
      echo "DIFFERS: $name [$set]"
      head -5 "$work/diff"
    fi
  done
  for who in old new; do
    (PATH="$work/${who}bin:$PATH" quorrel --show-help <"$q" >"$work/$who.stdin" 2>&1; echo $? >>"$work/$who.stdin")
  done
  runs=$((runs + 1))
  cmp -s "$work/old.stdin" "$work/new.stdin" || { diffs=$((diffs + 1)); echo "DIFFERS: $name [from standard input]"; }
done
# The tool's own texts and its errors before any description is read.
for set in "--help" "--detailed-help" "--version" "--no-such-option" "-i missing.qrl"; do
  for who in old new; do
    # shellcheck disable=SC2086
    (cd "$work" && PATH="$work/${who}bin:$PATH" quorrel $set >"$who.tool" 2>&1; echo $? >>"$who.tool")
  done
  runs=$((runs + 1))
  cmp -s "$work/old.tool" "$work/new.tool" || { diffs=$((diffs + 1)); echo "DIFFERS: the tool's own [$set]"; }
done
echo "$runs runs, $diffs differences"
[ "$diffs" -eq 0 ] && echo IDENTICAL
