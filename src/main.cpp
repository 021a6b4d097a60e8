#include "run.h"

int main(int argc, char **argv) { return quorrel_run(argc, argv); }
