#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "run.h"

int main(int argc, char **argv) {
  // A write beyond the file-size limit fails like any other write, with a
  // message, instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  // The run's standard output and description live in this frame, and the
  // process ends by exit, which leaves them as they are: stdio writes from
  // the output's buffer to the end, and releasing the description record
  // by record would cost as much as a good part of reading it.
  StandardOutput out;
  Description description;
  int status;
  // Running out of memory ends the run with a message and status 1; the
  // outputs being written are removed as the run unwinds, so earlier ones
  // stay as they were.
  try {
    status = quorrel_run(argc, argv, out, description);
  } catch (const std::bad_alloc &) {
    std::fputs("quorrel: not enough memory\n", stderr);
    status = 1;
  }
  std::exit(status);
}
