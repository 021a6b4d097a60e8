#include <csignal>

#include "run.h"

int main(int argc, char **argv) {
  // A write beyond the file-size limit fails like any other write, with a
  // message, instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  return quorrel_run(argc, argv);
}
