#!/usr/bin/env bash
# examples/meson against the moved install, quorrel found on PATH.
. "$(dirname "$0")/lib.sh"
require_staged
if ! command -v meson >/dev/null; then
  echo "SKIPPED: meson is not installed (scripts/test.sh installs it where it can)"
  exit 77
fi
work=$QUORREL_WORK_DIR/meson
copy_examples "$work"
build=$work/build
export PATH=$PREFIX/bin:$PATH
(cd "$work/examples/meson" && meson setup "$build") >"$work/setup.log" 2>&1 \
  || { cat "$work/setup.log"; fail "meson setup"; }
ninja -C "$build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "build"; }
check_sample "$build"
# Touching one description regenerates only its pair.
sleep 1
touch "$work/examples/settings.qrl"
ninja -C "$build" -n >"$work/plan.log"
grep -q 'settings' "$work/plan.log" || { cat "$work/plan.log"; fail "no regeneration planned"; }
grep -q 'sample\.c\.o\|sample-parser' "$work/plan.log" && { cat "$work/plan.log"; fail "the untouched pair would be rebuilt"; }
ninja -C "$build" >"$work/rebuild.log" 2>&1 || { cat "$work/rebuild.log"; fail "rebuild"; }
check_sample "$build"
