#!/bin/sh
# Generation speed and memory, measured side by side in one run: each round
# times cp of the same bytes, the generation and the reading alone next to
# each other, and every figure is the median of the rounds' ratios.
#   - generating 10000 options against cp of the description and both
#     outputs into fresh files
#   - reading alone (--show-version) against that same cp
#   - 40000 options against 20000
#   - peak resident size for 40000 options (/usr/bin/time -f %M)
#   - a one-option description against /bin/true
#   bench/speed_bench.sh QUORREL [ROUNDS]     (ROUNDS defaults to 7; CC names
#   the C compiler of the timing helper, cc by default)
# Every command runs on one processor, the last the script may use (where
# taskset is there; BENCH_CPU names another): the runs of a round then
# share its caches, instead of each landing where the scheduler puts it.
set -eu

if [ -z "${QUORREL_BENCH_PINNED:-}" ] && command -v taskset >/dev/null 2>&1; then
  cpu=${BENCH_CPU:-$(taskset -cp $$ | sed 's/.*[:,-] *//')}
  QUORREL_BENCH_PINNED=$cpu exec taskset -c "$cpu" sh "$0" "$@"
fi

here=$(cd "$(dirname "$0")" && pwd)
. "$here/bench_setup.sh"
bench_setup quorrel-speed ROUNDS 7 "$@"
rounds=$count
${CC:-cc} -O2 -o run_timer "$here/run_timer.c"

# A description of $1 options of every kind: each argument type, defaults,
# accepted values, options given several times, group and mode options,
# details, hidden options, dependencies, sections and text.
describe() {
  awk -v n="$1" 'BEGIN {
    print "package \"speed\""
    print "version \"1.0\""
    print "purpose \"A description with " n " options of every kind.\""
    print "description \"Generated to time quorrel.\""
    for (g = 0; g < 4; g++)
      print "defgroup \"grp" g "\" groupdesc=\"group number " g "\"" (g == 0 ? " required" : "")
    print "defmode \"fast\" modedesc=\"the fast way\""
    print "defmode \"slow\""
    letters = "abcdefgijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUWXYZ0123456789"
    sections = n < 8 ? 1 : 8
    for (i = 1; i <= n; i++) {
      if ((i - 1) % int(n / sections) == 0)
        print "section \"Part " int((i - 1) / (n / sections)) "\" sectiondesc=\"options from " i "\""
      if (i % 400 == 0)
        print "text \"\\nNotes after " i " options, long enough to be wrapped over more than one line of the help output.\""
      s = i <= length(letters) ? substr(letters, i, 1) : "-"
      head = "\"opt-" i "\" " s " \"option number " i ", which does the thing number " i "\""
      k = i % 14
      if (k == 0) print "option " head " string typestr=\"NAME\" default=\"x" i "\" optional"
      else if (k == 1) print "option " head " int default=\"3\" values=\"1\",\"3\",\"5\" optional"
      else if (k == 2) print "option " head " flag off"
      else if (k == 3) print "option " head " flag on details=\"More about\\noption " i ", over a few words.\""
      else if (k == 4) print "option " head " string multiple(1-3) argoptional optional"
      else if (k == 5) print "groupoption " head " group=\"grp" (i % 4) "\""
      else if (k == 6) print "modeoption " head " long mode=\"" (i % 2 ? "fast" : "slow") "\" required"
      else if (k == 7) print "option " head " enum values=\"a\",\"b\",\"c\" default=\"b\" hidden optional dependon=\"opt-" (i - 1) "\""
      else if (k == 8) print "option " head " short default=\"7\" optional"
      else if (k == 9) print "option " head " float multiple optional"
      else if (k == 10) print "option " head " double default=\"2.5\" optional details=\"A double value.\""
      else if (k == 11) print "option " head " longdouble optional hidden"
      else if (k == 12) print "option " head " longlong multiple(2) default=\"12\" optional"
      else print "option " head " int required"
    }
  }'
}

describe 1 >one.qrl
describe 10000 >ten.qrl
describe 20000 >twenty.qrl
describe 40000 >forty.qrl
mkdir ref
(cd ref && "$tool" -i ../ten.qrl)

# Nanoseconds of COUNT runs of a command in a fresh directory.
fresh=0
timed() {
  count=$1
  shift
  fresh=$((fresh + 1))
  mkdir "d$fresh"
  (cd "d$fresh" && "$work/run_timer" "$count" "$work/log" "$@")
  rm -rf "d$fresh"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f\n", a / b }'; }

: >gen.r; : >read.r; : >scale.r; : >tiny.r
: >cp.t; : >gen.t; : >read.t; : >twenty.t; : >forty.t; : >true.t; : >one.t
r=0
while [ "$r" -lt "$rounds" ]; do
  cp_ns=$(timed 1 cp "$work/ten.qrl" "$work/ref/cmdline.c" "$work/ref/cmdline.h" .)
  gen_ns=$(timed 1 "$tool" -i "$work/ten.qrl")
  read_ns=$(timed 1 "$tool" -i "$work/ten.qrl" --show-version)
  twenty_ns=$(timed 1 "$tool" -i "$work/twenty.qrl")
  forty_ns=$(timed 1 "$tool" -i "$work/forty.qrl")
  true_ns=$(timed 20 /bin/true)
  one_ns=$(timed 20 "$tool" -i "$work/one.qrl")
  echo "$cp_ns" >>cp.t; echo "$gen_ns" >>gen.t; echo "$read_ns" >>read.t
  echo "$twenty_ns" >>twenty.t; echo "$forty_ns" >>forty.t
  echo "$true_ns" >>true.t; echo "$one_ns" >>one.t
  ratio "$gen_ns" "$cp_ns" >>gen.r
  ratio "$read_ns" "$cp_ns" >>read.r
  ratio "$forty_ns" "$twenty_ns" >>scale.r
  ratio "$one_ns" "$true_ns" >>tiny.r
  r=$((r + 1))
done

ms() { median <"$1" | awk '{ printf "%.1f ms", $1 / 1e6 / '"${2:-1}"' }'; }
bytes=$(cat ten.qrl ref/cmdline.c ref/cmdline.h | wc -c)
mkdir rss
peak=$(cd rss && /usr/bin/time -f %M "$tool" -i ../forty.qrl 2>&1 >/dev/null | tail -1)
out_mb=$(cat rss/cmdline.c rss/cmdline.h | wc -c | awk '{ printf "%.1f", $1 / 1e6 }')

echo "medians of $rounds paired rounds${QUORREL_BENCH_PINNED:+, on processor $QUORREL_BENCH_PINNED}"
echo "cp of the 10000-option bytes ($bytes):   $(ms cp.t)"
echo "generating 10000 options:              $(ms gen.t)   ratio to cp $(median <gen.r)  (at most 4)"
echo "reading alone (--show-version):        $(ms read.t)   ratio to cp $(median <read.r)  (at most 1.8)"
echo "20000 options: $(ms twenty.t), 40000 options: $(ms forty.t)   ratio $(median <scale.r)  (at most 2.2)"
echo "one option: $(ms one.t 20) a run, /bin/true: $(ms true.t 20)   ratio $(median <tiny.r)  (at most 2)"
echo "peak resident size for 40000 options ($out_mb MB of output): $((peak / 1024)) MB  (at most 80)"
