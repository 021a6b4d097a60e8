#!/usr/bin/env bash
# Installs the build into a staging prefix and moves that prefix elsewhere:
# the other integration tests use the moved tree.
. "$(dirname "$0")/lib.sh"
rm -rf "$STAGE" "$QUORREL_WORK_DIR/moved"
cmake --install "$QUORREL_BUILD_DIR" --prefix "$STAGE" >/dev/null
mkdir -p "$(dirname "$PREFIX")"
mv "$STAGE" "$PREFIX"
for f in bin/quorrel lib/cmake/quorrel/quorrelConfig.cmake lib/cmake/quorrel/quorrelConfigVersion.cmake \
         lib/cmake/quorrel/QuorrelGenerate.cmake share/pkgconfig/quorrel.pc \
         share/doc/quorrel/examples/cmake/CMakeLists.txt share/doc/quorrel/examples/meson/meson.build \
         share/doc/quorrel/examples/make/Makefile share/doc/quorrel/examples/sample.qrl \
         share/info/quorrel.info share/doc/quorrel/quorrel.html share/man/man1/quorrel.1 \
         share/bash-completion/completions/quorrel share/zsh/site-functions/_quorrel \
         share/fish/vendor_completions.d/quorrel.fish; do
  [ -f "$PREFIX/$f" ] || fail "not installed: $f"
done
# Only the tool: no sanitized build, test, fuzz or benchmark program, no library.
[ "$(ls "$PREFIX/bin")" = quorrel ] || fail "bin/ holds more than quorrel: $(ls "$PREFIX/bin")"
extra=$(find "$PREFIX" -name '*_san' -o -name 'e2e_runner' -o -name 'unit_tests' -o -name '*fuzzer*' \
          -o -name '*.a' -o -name 'CMakeCache.txt' -o -name '*.o')
[ -z "$extra" ] || fail "installed build or test files: $extra"
