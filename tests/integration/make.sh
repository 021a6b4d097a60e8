#!/usr/bin/env bash
# examples/make against the moved install, quorrel found by pkg-config only;
# the pattern rule writes both files of a pair in one run.
. "$(dirname "$0")/lib.sh"
require_staged
work=$QUORREL_WORK_DIR/make
copy_examples "$work"
dir=$work/examples/make
export PKG_CONFIG_PATH=$PREFIX/share/pkgconfig
# The build reaches quorrel through pkg-config only: any quorrel on PATH goes.
if command -v quorrel >/dev/null; then
  PATH=$(printf '%s' "$PATH" | tr ':' '\n' | while read -r p; do [ -x "$p/quorrel" ] || printf '%s:' "$p"; done)
  export PATH=${PATH%:}
fi
command -v quorrel >/dev/null && fail "cannot take quorrel off PATH"

bin=$(pkg-config --variable=quorrel quorrel) || fail "pkg-config does not know quorrel"
[ -x "$bin" ] && "$bin" --version >/dev/null || fail "pkg-config's quorrel ($bin) does not run"
[ -z "$(pkg-config --cflags --libs quorrel)" ] || fail "quorrel.pc has compiler or linker flags"

make -C "$dir" -j "$JOBS" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "make"; }
runs=$(grep -c '^PATH=.* quorrel ' "$work/build.log" || true)
[ "$runs" = 2 ] || { cat "$work/build.log"; fail "$runs quorrel runs for two pairs"; }
check_sample "$dir"
make -C "$dir" -q || fail "a second make still has work"

# Touching one description runs quorrel once, for that pair.
sleep 1
touch "$work/examples/sample.qrl"
make -C "$dir" >"$work/rebuild.log" 2>&1 || { cat "$work/rebuild.log"; fail "make after touch"; }
[ "$(grep -c ' quorrel ' "$work/rebuild.log")" = 1 ] && grep -q 'quorrel --file-name=sample ' "$work/rebuild.log" \
  || { cat "$work/rebuild.log"; fail "rebuild after touching sample.qrl"; }
grep -qE 'quorrel --file-name=settings|-o settings\.o' "$work/rebuild.log" && { cat "$work/rebuild.log"; fail "the untouched pair was rebuilt"; }
check_sample "$dir"
