# Sourced by the benchmarks: reads their command line, QUORREL [COUNT], and
# moves into a scratch folder that is removed on exit.
#   bench_setup SCRATCH-NAME COUNT-WORD DEFAULT-COUNT "$@"
# sets `tool` (an absolute path), `count` and `work`.
bench_setup() {
  name=$1 word=$2 default=$3
  shift 3
  if [ $# -lt 1 ]; then
    echo "usage: $0 QUORREL [$word]" >&2
    exit 2
  fi
  case $1 in
    /*) tool=$1 ;;
    *) tool=$(pwd)/$1 ;;
  esac
  count=${2:-$default}
  work=$(mktemp -d "${TMPDIR:-/tmp}/$name.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  trap 'exit 130' INT TERM
  cd "$work"
}
