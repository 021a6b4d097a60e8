#!/usr/bin/env bash
# No installed text file names the staging, build or source folder.
. "$(dirname "$0")/lib.sh"
require_staged
found=$(grep -rIlF -e "$STAGE" -e "$QUORREL_BUILD_DIR" -e "$QUORREL_SOURCE_DIR" "$PREFIX" || true)
[ -z "$found" ] || fail "installed files name a build-time folder: $found"
# The pkg-config file finds the tool from wherever the tree now is.
bin=$(PKG_CONFIG_PATH=$PREFIX/share/pkgconfig pkg-config --variable=quorrel quorrel)
[ "$(cd "$(dirname "$bin")" && pwd -P)/$(basename "$bin")" = "$(cd "$PREFIX/bin" && pwd -P)/quorrel" ] \
  || fail "pkg-config --variable=quorrel gives $bin"
"$bin" --version >/dev/null || fail "$bin does not run"
