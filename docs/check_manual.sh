#!/bin/sh
# Fails when the built manual misses one of the tool's options (the long
# names of cmdline.qrl, as --name, in the text and in the option index,
# where Info's `i --name' finds it) or one of the keywords the description
# scanner knows (as a quoted word, the way the manual's @code renders).
# Usage: check_manual.sh quorrel.info cmdline.qrl scanner.ll
set -eu
info=$1 options=$2 scanner=$3
missing=0

for name in $(sed -n 's/^option "\([^"]*\)".*/\1/p' "$options") unnamed-opts; do
  if ! grep -aEq -- "(^|[^[:alnum:]-])--$name([^[:alnum:]-]|\$)" "$info"; then
    echo "the manual does not mention the option --$name"
    missing=1
  fi
  # An index entry is a menu line "* --name:", or "* --name <2>:" for a
  # second entry of the same text.
  if ! grep -aEq -- "^\* --$name( <[0-9]+>)?:" "$info"; then
    echo "the option index has no entry --$name"
    missing=1
  fi
done

# Keyword rules are the scanner lines that begin with quoted words.
for word in $(grep -E '^"[a-z]+"' "$scanner" | grep -Eo '"[a-z]+"' | tr -d '"'); do
  if ! grep -aEq -- "['‘]$word([^[:alnum:]_]|$)" "$info"; then
    echo "the manual does not mention the keyword $word"
    missing=1
  fi
done

exit $missing
