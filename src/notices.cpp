/*
 * Writes constant text to stdout; fputs adds no newline, so the strings carry their own.
 */
#include "notices.h"

#include <cstdio>

void print_copyright() {
  std::fputs(
      "Copyright (C) 2026 The quorrel developers.\n"
      "quorrel comes with NO WARRANTY, to the extent permitted by law.\n"
      "You may redistribute copies of quorrel under the terms of its licence.\n",
      stdout);
}

void print_reportbugs() {
  // The leading newline sets this off from the help.
  std::fputs("\nMaintained by the quorrel developers: https://quorrel.example.org/\n", stdout);
}
