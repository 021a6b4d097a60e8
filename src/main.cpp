#include <csignal>
#include <cstdio>
#include <new>

#include "run.h"

int main(int argc, char **argv) {
  // A write beyond the file-size limit fails like any other write, with a
  // message, instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  // Running out of memory ends the run with a message and status 1; the
  // outputs being written are removed as the run unwinds, so earlier ones
  // stay as they were.
  try {
    return quorrel_run(argc, argv);
  } catch (const std::bad_alloc &) {
    std::fputs("quorrel: not enough memory\n", stderr);
    return 1;
  }
}
