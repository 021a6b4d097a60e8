#include "standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

int first_error = 0;

void keep_error(int error) {
  if (first_error == 0)
    first_error = error != 0 ? error : EIO;
}

// stdio may drop what it held when a write fails, and with it the reason;
// what it holds is written at the end, in one flush.
char held[64 << 10];

}  // namespace

void hold_standard_output() { std::setvbuf(stdout, held, _IOFBF, sizeof held); }

void write_standard_output(std::string_view bytes) {
  errno = 0;
  if (std::fflush(stdout) != 0)
    keep_error(errno);
  // Written here rather than through stdio, so that the reason of a failed
  // write is the one kept.
  while (first_error == 0 && !bytes.empty()) {
    const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0) {
      keep_error(written < 0 ? errno : EIO);
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

bool finish_standard_output() {
  errno = 0;
  if (std::fflush(stdout) != 0)
    keep_error(errno);
  else if (std::ferror(stdout))
    keep_error(0);
  errno = 0;
  if (std::fclose(stdout) != 0)
    keep_error(errno);
  if (first_error == 0)
    return true;
  std::fprintf(stderr, "Error writing standard output: %s\n", std::strerror(first_error));
  return false;
}
