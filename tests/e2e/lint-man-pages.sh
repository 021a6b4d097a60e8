#!/bin/sh
# Writes the manual page of every description in the end-to-end cases (the
# .qrl files they hold), of the examples and of the tool itself, and fails
# when mandoc or groff finds anything to warn about in one of them.
#   tests/e2e/lint-man-pages.sh QUORREL SOURCE_DIR
set -eu
tool=$1
src=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/quorrel-man-lint.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Every ">>> file NAME.qrl" section of the case files, one file each.
for cases in "$src"/tests/e2e/cases/*.e2e; do
  awk -v dir="$work" -v stem="$(basename "$cases" .e2e)" '
    /^>>> / { if (out) close(out); out = "" }
    /^>>> file [^ ]*\.qrl/ { n++; out = dir "/" stem "-" n ".qrl"; printf "" > out; next }
    out { print > out }
  ' "$cases"
done
cp "$src"/examples/*.qrl "$src"/src/cmdline.qrl "$work"/

pages=0
failed=0
for description in "$work"/*.qrl; do
  # Descriptions the tool rejects have no page; a missing package or version
  # is supplied.
  page=${description%.qrl}.1
  SOURCE_DATE_EPOCH=0 "$tool" -i "$description" --show-man > "$page" 2>/dev/null ||
    SOURCE_DATE_EPOCH=0 "$tool" -i "$description" --set-package=prog --set-version=1 \
      --show-man > "$page" 2>/dev/null || continue
  pages=$((pages + 1))
  # groff checks for the terminal, where man shows the page: the PostScript
  # device has no glyphs for most scripts (Cyrillic, CJK, U+FFFD) and would
  # warn about any such text.
  findings=$(mandoc -Tlint -W warning "$page" 2>&1; groff -man -ww -z -Tutf8 "$page" 2>&1) || true
  if [ -n "$findings" ]; then
    failed=$((failed + 1))
    echo "$(basename "$description"):"
    echo "$findings"
  fi
done
echo "$pages pages, $failed with findings"
[ "$failed" -eq 0 ] && [ "$pages" -gt 0 ]
