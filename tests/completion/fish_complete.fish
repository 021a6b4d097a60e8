# Completes command lines with a fish completion script: sources it and
# prints "== LINE" and what `complete -C LINE` offers (word, a tab, the
# description), one a line, in byte order.
#   fish --no-config fish_complete.fish SCRIPT LINE...
source $argv[1]; or exit 2
for line in $argv[2..-1]
    echo "== $line"
    complete -C"$line" | env LC_ALL=C sort
end
