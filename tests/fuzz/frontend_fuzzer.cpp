// libFuzzer target for the front end: any bytes are read as a description,
// each input into a fresh one.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "lang/frontend.h"
#include "model/description.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  // Most inputs are invalid and each one has its error reported on stderr;
  // writing the reports would cost more than the parse. Only the stream the
  // tool writes to is replaced: file descriptor 2, where the sanitizers
  // report, and libFuzzer's own output stream (taken from stderr before
  // this runs) stay as they are.
  if (std::FILE *sink = std::fopen("/dev/null", "w"))
    stderr = sink;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  Description description;
  quorrel_parse_buffer(reinterpret_cast<const char *>(data), size, ParseContext{}, description);
  return 0;
}
