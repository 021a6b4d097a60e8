#!/usr/bin/env bash
# Completes command lines with a bash completion script, as bash does when
# Tab is pressed at the end of the line: sources the script, sets COMP_WORDS,
# COMP_CWORD, COMP_LINE and COMP_POINT, calls the function the script
# registered for the command, and prints "== LINE" and the COMPREPLY words,
# one a line, in byte order.
#   bash bash_complete.sh SCRIPT LINE...
# A LINE is split at blanks into the words readline makes; write a '=' that
# readline splits off as a word of its own ("prog --opt = va"); a trailing
# blank stands for an empty word at the cursor.
set -u
source "$1" || exit 2
shift
for line in "$@"; do
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *' ' || ${#COMP_WORDS[@]} -eq 0 ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=${line// = /=}
  COMP_POINT=${#COMP_LINE}
  spec=$(complete -p -- "${COMP_WORDS[0]}") || exit 2
  function=${spec#*-F }
  function=${function%% *}
  COMPREPLY=()
  "$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]:-}"
  echo "== $line"
  ((${#COMPREPLY[@]})) && printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
done
exit 0
