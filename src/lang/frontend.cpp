#include "lang/frontend.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "lang/read_state.h"
#include "lang/scanner_state.h"

int yyparse(ReadState &state);

namespace {

std::FILE *input_stream = nullptr;
// The input held in memory, when it is not read from a stream.
const char *input_bytes = nullptr;
std::size_t input_left = 0;
int read_error = 0;  // the error number of a failed read of the input

int parse_prepared(Description &description, const ParseContext &context) {
  ReadState state(description, context);
  int result = yyparse(state);
  // Text after the last statement of a file without options waits for the
  // automatic options.
  description.pending_text = std::move(state.current_text);
  return result;
}

}  // namespace

int scanner_read_input(char *buf, int max_size) {
  if (read_error != 0 || max_size <= 0)
    return 0;
  if (!input_stream) {
    const std::size_t n = input_left < static_cast<std::size_t>(max_size) ? input_left
                                                                          : static_cast<std::size_t>(max_size);
    if (n > 0) {
      std::memcpy(buf, input_bytes, n);
      input_bytes += n;
      input_left -= n;
    }
    return static_cast<int>(n);
  }
  for (;;) {
    errno = 0;
    const std::size_t n = std::fread(buf, 1, static_cast<std::size_t>(max_size), input_stream);
    if (!std::ferror(input_stream))
      return static_cast<int>(n);
    if (errno == EINTR && n == 0) {
      std::clearerr(input_stream);
      continue;
    }
    read_error = errno != 0 ? errno : EIO;
    return static_cast<int>(n);
  }
}

int quorrel_parse_stream(std::FILE *in, const ParseContext &context, Description &description) {
  scanner_reset();
  read_error = 0;
  input_stream = in;
  int result = parse_prepared(description, context);
  input_stream = nullptr;
  if (read_error != 0) {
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
  scanner_reset();
  read_error = 0;
  input_bytes = data;
  input_left = size;
  int result = parse_prepared(description, context);
  input_bytes = nullptr;
  input_left = 0;
  scanner_reset();
  return result;
}
