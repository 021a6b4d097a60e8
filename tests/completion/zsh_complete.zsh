#!/bin/zsh -f
# Completes command lines with a zsh completion script in a real interactive
# zsh (started under zsh -f in a pseudo terminal, with compinit) and prints
# what the completion offered: for each LINE, "== LINE", then every word
# offered, with its description after a tab when it has one, in sorted order.
#   zsh -f zsh_complete.zsh SCRIPT LINE...
# A SCRIPT that is a directory is put into $fpath for compinit to find the
# scripts there, instead of being sourced after compinit.
# The words are what compadd was asked to add and matched the typed prefix;
# compadd is wrapped to record them, nothing else is changed.
emulate -L zsh
zmodload zsh/zpty || exit 2
script=${1:A}; shift
work=$(mktemp -d "${TMPDIR:-/tmp}/zsh-complete.XXXXXX") || exit 2
trap 'zpty -d cz 2>/dev/null; rm -rf -- $work' EXIT
record=$work/record

cat > $work/setup.zsh <<'SETUP'
PS1='' PS2='' RPS1=''
stty columns 400 2>/dev/null; COLUMNS=400
unsetopt auto_list auto_menu list_ambiguous list_beep beep
autoload -Uz compinit && compinit -u -D
compadd() {
  if (( ${@[(I)-[OAD]*]} )); then
    builtin compadd "$@"
    return
  fi
  local -a qr_matches qr_shown
  local qr_d=${@[(i)-d]} qr_i qr_text
  builtin compadd -O qr_matches "$@"
  if (( qr_d < $# )); then
    if [[ ${@[qr_d+1]} == \(* ]]; then
      eval "qr_shown=${@[qr_d+1]}"
    else
      qr_shown=("${(@P)${@[qr_d+1]}}")
    fi
    builtin compadd -D qr_shown "$@"
  fi
  for (( qr_i = 1; qr_i <= $#qr_matches; qr_i++ )); do
    # A description is shown as "WORDS -- TEXT": keep the text.
    qr_text=${qr_shown[qr_i]#* -- }
    [[ $qr_text == "${qr_matches[qr_i]}" ]] && qr_text=
    print -r -- "${qr_matches[qr_i]}${qr_text:+	$qr_text}" >> $QR_RECORD
  done
  builtin compadd "$@"
}
qr-complete() {
  zle complete-word
  print -r -- QR_DONE >> $QR_RECORD
}
zle -N qr-complete
bindkey '^I' qr-complete
SETUP

zpty cz "QR_RECORD=${(q)record} zsh -f -i" || exit 2
if [[ -d $script ]]; then
  load="fpath=(${(q)script} \$fpath); . ${(q)work}/setup.zsh"
else
  load=". ${(q)work}/setup.zsh; . ${(q)script}"
fi
zpty -w cz "$load; print -r -- QR_READY >> ${(q)record}"
wait_for() {
  local n=0 out
  local -a seen
  while (( n++ < 750 )); do
    if [[ -f $record ]]; then
      seen=("${(@f)$(<$record)}")
      (( ${#${(@M)seen:#$1}} >= $2 )) && return 0
    fi
    sleep 0.02
    zpty -r -t cz _ 2>/dev/null
  done
  print -u2 "zsh_complete: no answer for: $3"; [[ -n $QR_DEBUG ]] && { cat $record >&2; zpty -r -t cz out; print -r -- "$out" >&2; }; return 1
}
wait_for QR_READY 1 setup || exit 1
: > $record
done_count=0
for line in "$@"; do
  zpty -n -w cz "$line"$'\t'
  (( done_count++ ))
  wait_for QR_DONE $done_count $line || exit 1
  zpty -n -w cz $'\C-e\C-u'
done
# Each line's words end at its QR_DONE mark.
lines=("${(@f)$(<$record)}")
n=1
chunk=()
for entry in $lines; do
  if [[ $entry == QR_DONE ]]; then
    print -r -- "== ${argv[n]}"
    (( $#chunk )) && print -rl -- ${(ou)chunk}
    chunk=()
    (( n++ ))
  else
    chunk+=("$entry")
  fi
done
