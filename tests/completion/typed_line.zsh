#!/bin/zsh -f
# Types command lines into a real interactive bash, zsh or fish on a pseudo
# terminal with a completion script loaded, as a user does: the keys of the
# line, "<Tab>" written where Tab is pressed, then Enter. Prints, for each LINE,
# "== LINE", then "-> " and the command line as completion left it, then the
# words the command received, one a line in brackets ("(not run)" when the
# shell ran nothing).
#   zsh -f typed_line.zsh bash|zsh|fish SCRIPT COMMAND LINE...
# COMMAND is a program put first in $PATH that records its arguments; the
# script is the one for that command (zsh: sourced after compinit). The
# shells start without their start-up files and keep no history.
emulate -L zsh
zmodload zsh/zpty || exit 2
shell=$1 script=${2:A} command=$3; shift 3
work=$(mktemp -d "${TMPDIR:-/tmp}/typed-line.XXXXXX") || exit 2
# The shell may still write its files while it is ended: the folder is
# removed again until nothing is left in it.
trap 'zpty -d ts 2>/dev/null; for i in 1 2 3 4 5 6 7 8 9 10; do rm -rf -- $work 2>/dev/null && break; sleep 0.2; done' EXIT
record=$work/record
mkdir $work/bin
print -r -- '#!/bin/sh
for word do printf "[%s]\n" "$word"; done >> "$QR_RECORD"
echo QR_RAN >> "$QR_RECORD"' > $work/bin/$command
chmod +x $work/bin/$command

# Each shell: no prompt text, a mark in the record at every prompt, and
# Ctrl-T writes the edited line ("-> LINE") to the record.
case $shell in
  bash)
    print -r -- 'PS1= PS2=
unset HISTFILE
PROMPT_COMMAND="echo QR_PROMPT >> \"\$QR_RECORD\""
bind "set bell-style none"
qr_line() { printf -- "-> %s\n" "$READLINE_LINE" >> "$QR_RECORD"; }
bind -x "\"\C-t\": qr_line"
source "$QR_SCRIPT"' > $work/rc
    start="bash --noprofile --rcfile ${(q)work}/rc -i" ;;
  zsh)
    print -r -- 'PS1= PS2= RPS1=
unsetopt beep
autoload -Uz compinit && compinit -u -D
precmd() { print QR_PROMPT >> $QR_RECORD }
qr-line() { print -r -- "-> $BUFFER" >> $QR_RECORD }
zle -N qr-line
bindkey "^T" qr-line
source $QR_SCRIPT' > $work/rc
    start="zsh -f -i" ;;
  fish)
    print -r -- 'function fish_prompt; end
function qr_prompt --on-event fish_prompt; echo QR_PROMPT >> $QR_RECORD; end
function qr_line; echo -- "-> "(commandline) >> $QR_RECORD; end
bind \ct qr_line
source $QR_SCRIPT' > $work/rc
    start="fish --no-config --private -i -C 'source ${(q)work}/rc'" ;;
  *) print -u2 "typed_line: no such shell: $shell"; exit 2 ;;
esac

export QR_RECORD=$record QR_SCRIPT=$script PATH=$work/bin:$PATH TERM=xterm
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
: > $record
zpty ts "$start" || exit 2
[[ $shell == zsh ]] && zpty -w ts ". ${(q)work}/rc"

# Waits until COUNT lines of the record match the pattern MARK; 1 when they
# do not within about SECONDS.
wait_for() {
  local n=0 limit=$(( $3 * 50 )) out
  local -a seen
  while (( n++ < limit )); do
    seen=("${(@f)$(<$record)}")
    (( ${#${(@M)seen:#${~1}}} >= $2 )) && return 0
    sleep 0.02
    zpty -r -t ts out 2>/dev/null
  done
  return 1
}
tab=$'\t'
wait_for QR_PROMPT 1 15 || { print -u2 "typed_line: $shell did not start"; exit 1; }
for line in "$@"; do
  : > $record
  zpty -n -w ts "${line//<Tab>/$tab}"
  zpty -n -w ts $'\C-t'
  wait_for '-> *' 1 5 || { print -u2 "typed_line: no line for: $line"; exit 1; }
  zpty -n -w ts $'\r'
  if ! wait_for QR_PROMPT 1 3; then
    # An unfinished line (an open quote): give it up.
    zpty -n -w ts $'\C-c'
    wait_for QR_PROMPT 1 5 || { print -u2 "typed_line: no prompt after: $line"; exit 1; }
  fi
  print -r -- "== $line"
  entries=("${(@f)$(<$record)}")
  ran=0
  for entry in $entries; do
    case $entry in
      QR_PROMPT) ;;
      QR_RAN) ran=1 ;;
      *) print -r -- "$entry" ;;
    esac
  done
  (( ran )) || print -r -- "(not run)"
done
zpty -n -w ts $'exit\r'
exit 0
