case $(val):$if(first)$t/* Long options with no short option that share a prefix */$endif
