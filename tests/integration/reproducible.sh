#!/usr/bin/env bash
# The example's generated files are the same byte for byte whatever folder
# the build runs in: CMake in the source folder and in two build folders at
# different paths and depths, make in and out of its folder, and Meson; so
# are the manual page and completions of the CMake builds, with the date of
# the build's SOURCE_DATE_EPOCH in the page.
. "$(dirname "$0")/lib.sh"
require_staged
export SOURCE_DATE_EPOCH=1700000000
work=$QUORREL_WORK_DIR/reproducible
fresh_dir "$work"
copy_examples "$work/src"
examples=$work/src/examples

cmake_build() { # SOURCE BUILD
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_PREFIX_PATH="$PREFIX" >"$work/log" 2>&1 \
    && cmake --build "$2" >>"$work/log" 2>&1 || { cat "$work/log"; fail "cmake build in $2"; }
}
cmake_build "$examples/cmake" "$examples/cmake"
cmake_build "$examples/cmake" "$work/b1"
cmake_build "$examples/cmake" "$work/much/deeper/path/b2"
reference=$examples/cmake/quorrel_generated/sample
same_files "$reference" "$work/b1/quorrel_generated/sample" $GENERATED_FILES
same_files "$reference" "$work/much/deeper/path/b2/quorrel_generated/sample" $GENERATED_FILES
docs="sample.1 sample.bash _sample sample.fish"
same_files "$reference" "$work/b1/quorrel_generated/sample" $docs
same_files "$reference" "$work/much/deeper/path/b2/quorrel_generated/sample" $docs
head -1 "$reference/sample.1" | grep -qxF '.TH "SAMPLE" 1 "2023-11-14" "sample 1.0" "User Commands"' \
  || { head -1 "$reference/sample.1"; fail "the page's date is not the build's SOURCE_DATE_EPOCH"; }

export PKG_CONFIG_PATH=$PREFIX/share/pkgconfig
make -C "$examples/make" >"$work/log" 2>&1 || { cat "$work/log"; fail "make in its folder"; }
mkdir -p "$work/m/n"
make -C "$work/m/n" -f "$examples/make/Makefile" >"$work/log" 2>&1 || { cat "$work/log"; fail "make elsewhere"; }
same_files "$reference" "$examples/make" $GENERATED_FILES
same_files "$reference" "$work/m/n" $GENERATED_FILES

if command -v meson >/dev/null; then
  (export PATH=$PREFIX/bin:$PATH && cd "$examples/meson" && meson setup "$work/meson/build" && ninja -C "$work/meson/build") \
    >"$work/log" 2>&1 || { cat "$work/log"; fail "meson build"; }
  same_files "$reference" "$work/meson/build" $GENERATED_FILES
else
  echo "meson is not installed: its build is not compared"
fi

# The recorded command line names no folder.
grep -n 'generated with the following command' -A1 "$reference/sample.c" | grep -q -- '-  quorrel --file-name=sample --unamed-opts=MEMBERS $' \
  || { head -6 "$reference/sample.c"; fail "recorded command line"; }
