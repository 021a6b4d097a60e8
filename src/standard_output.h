// Standard output of the show modes and of the tool's own help and version
// texts, checked: a text cut short by a full disk, a file-size limit or a
// closed descriptor ends the run with a message and status 1.
#pragma once

#include <string_view>

// One per process, made before anything is printed and kept to its end:
// stdio's standard output writes from its buffer until the process exits.
class StandardOutput {
 public:
  // Gives stdio's standard output a buffer that holds the tool's own help
  // and version texts whole, so that they are written, and a failure seen
  // with its reason, when standard output is finished.
  StandardOutput();
  StandardOutput(const StandardOutput &) = delete;
  StandardOutput &operator=(const StandardOutput &) = delete;

  // Writes the bytes to standard output, after what stdio holds; the first
  // failure is kept for finish.
  void write(std::string_view bytes);
  // Flushes and closes standard output; false after "Error writing standard
  // output: REASON" when a write, the flush or the close failed.
  bool finish();

 private:
  void keep_error(int error);

  int first_error = 0;
  // stdio may drop what it held when a write fails, and with it the reason;
  // what it holds is written at the end, in one flush.
  char held[64 << 10];
};
