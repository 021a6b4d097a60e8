/*
 * Sends stdio's buffered text and directly written bytes to standard output in order, keeping the
 * first error until the end. Each write flushes stdio before its own bytes go out, and none of
 * them go out once an error is kept.
 */
#include "standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

StandardOutput::StandardOutput() { std::setvbuf(stdout, held, _IOFBF, sizeof held); }

void StandardOutput::keep_error(int error) {
  // A zero error is stored as EIO, since 0 in first_error means no failure.
  if (first_error == 0)
    first_error = error != 0 ? error : EIO;
}

void StandardOutput::write(std::string_view bytes) {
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
    // A short write is continued: 4 of 10 bytes written leaves 6 for the next round.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

bool StandardOutput::finish() {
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
