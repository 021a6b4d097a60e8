/* Runs a command COUNT times, one after the other, and prints the wall
   time of all the runs in nanoseconds; its standard output and error go to
   OUT. Fails when a run fails.
     run_timer COUNT OUT COMMAND [ARGS...] */
#define _POSIX_C_SOURCE 200809L
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char **argv) {
  struct timespec start, stop;
  long count, i;
  int out;
  if (argc < 4) {
    fprintf(stderr, "usage: run_timer COUNT OUT COMMAND [ARGS...]\n");
    return 2;
  }
  count = atol(argv[1]);
  out = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out < 0) {
    perror(argv[2]);
    return 2;
  }
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (i = 0; i < count; ++i) {
    int status;
    pid_t pid = fork();
    if (pid < 0) {
      perror("fork");
      return 2;
    }
    if (pid == 0) {
      dup2(out, 1);
      dup2(out, 2);
      execvp(argv[3], argv + 3);
      _exit(127);
    }
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      fprintf(stderr, "run_timer: %s failed\n", argv[3]);
      return 1;
    }
  }
  clock_gettime(CLOCK_MONOTONIC, &stop);
  printf("%lld\n", (long long)(stop.tv_sec - start.tv_sec) * 1000000000LL + (stop.tv_nsec - start.tv_nsec));
  return 0;
}
