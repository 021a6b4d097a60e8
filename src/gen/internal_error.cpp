/*
 * Ends the process at a broken invariant, running no destructors or exit handlers.
 */
#include "gen/internal_error.h"

#include <cstdio>
#include <cstdlib>

void quorrel_bug(const char *file, int line) {
  std::fprintf(stderr, "quorrel: bug found in %s:%d!!\n", file, line);
  std::abort();
}
