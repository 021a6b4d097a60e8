#!/bin/sh
# Fails when an example of the manual shows other text than quorrel makes.
# The examples to check are marked in quorrel.texi by comment lines before
# them:
#   @c check file NAME       the next @example is written to the file NAME
#   @c check transcript      the next @example is a session: every line
#                            "$ COMMAND" is run, the lines below it are what
#                            it prints
#   @c check output COMMAND  the next @example is what COMMAND prints (with
#                            several such lines, what they print in turn)
#   @c check samp COMMAND    the next @samp{...} is the one line COMMAND prints
# Commands run with /bin/sh in one folder, in the manual's order, with the
# quorrel under test first on PATH; what they print is standard output and
# standard error together, and their status is not checked. Every checked
# example must also stand in the built manual as written, so that what is
# compared is what readers see.
# Usage: check_examples.sh QUORREL quorrel.texi quorrel.info
set -eu
tool=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
texi=$2 info=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/quorrel-manual.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/run" "$work/steps"
ln -s "$tool" "$work/bin/quorrel"

# The steps, numbered in order: N.kind (file, run or samp), N.arg (the file
# name or the command), N.text (the content or the expected text) and N.line
# (where the example is).
awk -v dir="$work/steps" '
  function decode(s) {
    gsub(/@dots\{\}/, "...", s)
    gsub(/@@/, "\001", s); gsub(/@\{/, "{", s); gsub(/@\}/, "}", s)
    if (s ~ /@/) { printf "%s:%d: a checked example holds a Texinfo command: %s\n", FILENAME, FNR, s > "/dev/stderr"; bad = 1 }
    gsub(/\001/, "@", s)
    return s
  }
  function step(kind, arg, text, line,   base) {
    base = sprintf("%s/%04d", dir, ++n)
    printf "%s", kind > (base ".kind"); close(base ".kind")
    printf "%s", arg > (base ".arg"); close(base ".arg")
    printf "%s", text > (base ".text"); close(base ".text")
    printf "%d", line > (base ".line"); close(base ".line")
  }
  # A transcript: one run step per "$ " line, with the lines below it.
  function transcript(text, line,   count, lines, i, command, expected, first) {
    count = split(text, lines, "\n")
    command = ""
    for (i = 1; i < count; ++i) {
      if (lines[i] ~ /^\$ /) {
        if (command != "") step("run", command, expected, line)
        command = substr(lines[i], 3); expected = ""
      } else if (command != "") {
        expected = expected lines[i] "\n"
      } else {
        printf "%s:%d: a transcript starts with a line that is no command\n", FILENAME, line > "/dev/stderr"; bad = 1
      }
    }
    if (command != "") step("run", command, expected, line)
  }
  /^@c check / {
    kind = $3
    rest = $0; sub(/^@c check [a-z]+ ?/, "", rest)
    if (kind == "samp") { samp_command = rest; samp_line = FNR; next }
    if (kind == "output") { outputs = outputs rest "\n"; pending = "output"; next }
    if (kind == "file" || kind == "transcript") { pending = kind; pending_arg = rest; next }
    printf "%s:%d: unknown check: %s\n", FILENAME, FNR, $0 > "/dev/stderr"; bad = 1; next
  }
  /^@example$/ && pending != "" { in_example = 1; text = ""; start = FNR; next }
  in_example && /^@end example$/ {
    in_example = 0
    if (pending == "file") step("file", pending_arg, text, start)
    else if (pending == "transcript") transcript(text, start)
    else { step("run", outputs, text, start); outputs = "" }
    pending = ""
    next
  }
  in_example { text = text decode($0) "\n"; next }
  samp_command != "" {
    samp_text = samp_text (samp_text == "" ? "" : " ") $0
    if (match(samp_text, /@samp\{/)) {
      rest = substr(samp_text, RSTART + 6)
      if (match(rest, /[^@]\}/)) {
        step("samp", samp_command, decode(substr(rest, 1, RSTART)) "\n", samp_line)
        samp_command = ""; samp_text = ""
      }
    } else {
      samp_text = ""
    }
  }
  END {
    if (pending != "" || samp_command != "") { printf "%s: a check mark without its example\n", FILENAME > "/dev/stderr"; bad = 1 }
    if (n == 0) { printf "%s: no checked example\n", FILENAME > "/dev/stderr"; bad = 1 }
    exit bad
  }
' "$texi"

# The built manual as one line of single blanks, for texts that it may wrap.
tr -s ' \n' '  ' <"$info" >"$work/info.flat"

failed=0
for kind_file in "$work"/steps/*.kind; do
  base=${kind_file%.kind}
  kind=$(cat "$kind_file")
  where="$texi:$(cat "$base.line")"
  if [ "$kind" = file ]; then
    cp "$base.text" "$work/run/$(cat "$base.arg")"
  else
    (cd "$work/run" && PATH="$work/bin:$PATH" /bin/sh "$base.arg") >"$base.out" 2>&1 || true
    if ! cmp -s "$base.text" "$base.out"; then
      echo "$where: the example differs from what \`$(cat "$base.arg")' prints (- manual, + tool):"
      diff -u "$base.text" "$base.out" | tail -n +3
      failed=1
    fi
  fi
  # The example as the built manual shows it: its lines under one indent,
  # a text quoted as @samp quotes it.
  if [ "$kind" = samp ]; then
    shown="‘$(tr -s ' \n' '  ' <"$base.text" | sed 's/ $//')’"
    grep -qF -- "$shown" "$work/info.flat" || {
      echo "$where: the built manual does not show $shown"
      failed=1
    }
  elif [ -s "$base.text" ] && ! awk -v want="$base.text" '
      BEGIN { while ((getline line < want) > 0) lines[++count] = line }
      { info[NR] = $0 }
      END {
        for (i = 1; i <= NR; ++i) {
          if (lines[1] == "" || substr(info[i], length(info[i]) - length(lines[1]) + 1) != lines[1]) continue
          indent = substr(info[i], 1, length(info[i]) - length(lines[1]))
          if (indent !~ /^ *$/) continue
          for (j = 2; j <= count; ++j)
            if (info[i + j - 1] != (lines[j] == "" ? "" : indent lines[j])) break
          if (j > count) exit 0
        }
        exit 1
      }' "$info"; then
    echo "$where: the built manual does not show this example as written:"
    cat "$base.text"
    failed=1
  fi
done
exit $failed
