#!/usr/bin/env bash
# quorrel's own installed manual page and completions, in the moved install:
# the page is the tool's --show-man for src/cmdline.qrl, lints clean and
# renders; each shell, loading the installed script the way it finds it
# there, completes quorrel's show modes.
. "$(dirname "$0")/lib.sh"
require_staged
work=$QUORREL_WORK_DIR/own_docs
fresh_dir "$work"
page=$PREFIX/share/man/man1/quorrel.1

# The page is what the installed tool makes from its description and the
# sections of docs/quorrel-man-sections.txt, with the program's name and the
# date of the build's SOURCE_DATE_EPOCH (the same as the test's), else the
# fixed date of the version, not the day of the build.
: "${QUORREL_VERSION_DATE_EPOCH:?}"
epoch=${SOURCE_DATE_EPOCH:-$QUORREL_VERSION_DATE_EPOCH}
SOURCE_DATE_EPOCH=$epoch "$PREFIX/bin/quorrel" --set-package=quorrel --show-man \
  --man-include="$QUORREL_SOURCE_DIR/docs/quorrel-man-sections.txt" \
  <"$QUORREL_SOURCE_DIR/src/cmdline.qrl" >"$work/expected.1" || fail "quorrel --show-man"
cmp "$work/expected.1" "$page" || { diff "$work/expected.1" "$page" | head; fail "the installed quorrel.1 is not quorrel's --show-man of $epoch"; }

lint=$(mandoc -Tlint -W warning "$page" 2>&1) || true
[ -z "$lint" ] || fail "mandoc -Tlint on quorrel.1: $lint"
warnings=$(groff -man -ww -z "$page" 2>&1) || fail "groff on quorrel.1: $warnings"
[ -z "$warnings" ] || fail "groff warns on quorrel.1: $warnings"
MANWIDTH=80 man -l "$page" >"$work/page.txt" 2>"$work/page.err" || fail "man -l quorrel.1: $(cat "$work/page.err")"
[ ! -s "$work/page.err" ] || fail "man -l quorrel.1: $(cat "$work/page.err")"
for want in '^QUORREL\(1\) +User Commands +QUORREL\(1\)$' '^       quorrel \[OPTIONS\]\.\.\.$' \
            '^       --show-completion=SHELL$' '^       --man-include=filename$' \
            '^EXIT STATUS$' '^EXAMPLES$' '^SEE ALSO$' '^quorrel 2\.22\.6 +[0-9-]+ +QUORREL\(1\)$'; do
  grep -qE -- "$want" "$work/page.txt" || { cat "$work/page.txt"; fail "the rendered page has no line matching $want"; }
done

# bash and fish source the installed script; zsh finds _quorrel through
# $fpath with compinit.
comp=$QUORREL_SOURCE_DIR/tests/completion
lines=('quorrel --show-' 'quorrel --show-c')
bash "$comp/bash_complete.sh" "$PREFIX/share/bash-completion/completions/quorrel" "${lines[@]}" >"$work/bash.out" \
  || fail "bash completion"
zsh -f "$comp/zsh_complete.zsh" "$PREFIX/share/zsh/site-functions" "${lines[@]}" >"$work/zsh.out" \
  || fail "zsh completion"
fish --no-config "$comp/fish_complete.fish" "$PREFIX/share/fish/vendor_completions.d/quorrel.fish" "${lines[@]}" \
  >"$work/fish.out" || fail "fish completion"

show_modes='--show-completion
--show-detailed-help
--show-full-help
--show-help
--show-man
--show-required
--show-version'
printf '== quorrel --show-\n%s\n== quorrel --show-c\n--show-completion\n' "$show_modes" \
  | diff -u - "$work/bash.out" || fail "bash completes otherwise"
# zsh and fish show the descriptions after a tab: the words must be the same.
for shell in zsh fish; do
  cut -f1 "$work/$shell.out" | diff -u "$work/bash.out" - || fail "$shell completes otherwise"
  grep -qxF -e "--show-man	show a manual page for the described program instead of generating code" "$work/$shell.out" \
    || { cat "$work/$shell.out"; fail "$shell shows no description for --show-man"; }
done
