#include "lang/frontend.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <utility>

#include "lang/read_state.h"
#include "lang/scanner_state.h"

int yyparse(ReadState &state);

namespace {

// Parses with a scanner of its own the input the state's scan names; the
// scanner is released on every way out.
int parse_prepared(ReadState &state) {
  if (yylex_init_extra(&state, &state.scanner) != 0)
    throw std::bad_alloc();
  struct Release {
    void *scanner;
    ~Release() { yylex_destroy(scanner); }
  } release{state.scanner};
  int result = yyparse(state);
  // Text after the last statement of a file without options waits for the
  // automatic options.
  state.description.pending_text = std::move(state.current_text);
  return result;
}

}  // namespace

int scanner_read_input(ScanState &scan, char *buf, int max_size) {
  if (scan.read_error != 0 || max_size <= 0)
    return 0;
  if (!scan.input_stream) {
    const std::size_t n = scan.input_left < static_cast<std::size_t>(max_size)
                              ? scan.input_left
                              : static_cast<std::size_t>(max_size);
    if (n > 0) {
      std::memcpy(buf, scan.input_bytes, n);
      scan.input_bytes += n;
      scan.input_left -= n;
    }
    return static_cast<int>(n);
  }
  for (;;) {
    errno = 0;
    const std::size_t n = std::fread(buf, 1, static_cast<std::size_t>(max_size), scan.input_stream);
    if (!std::ferror(scan.input_stream))
      return static_cast<int>(n);
    if (errno == EINTR && n == 0) {
      std::clearerr(scan.input_stream);
      continue;
    }
    scan.read_error = errno != 0 ? errno : EIO;
    return static_cast<int>(n);
  }
}

int quorrel_parse_stream(std::FILE *in, const ParseContext &context, Description &description) {
  ReadState state(description, context);
  state.scan.input_stream = in;
  int result = parse_prepared(state);
  if (const int read_error = state.scan.read_error) {
    // A directory, or a stream that cannot be read: what was read of it is
    // no description.
    if (const char *name = description.input_filename_ptr())
      std::fprintf(stderr, "Error reading input file: %s: %s\n", name, std::strerror(read_error));
    else
      std::fprintf(stderr, "Error reading standard input: %s\n", std::strerror(read_error));
    result = 1;
  }
  return result;
}

int quorrel_parse_buffer(const char *data, std::size_t size, const ParseContext &context,
                         Description &description) {
  ReadState state(description, context);
  state.scan.input_bytes = data;
  state.scan.input_left = size;
  return parse_prepared(state);
}
