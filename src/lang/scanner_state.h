// What the scanner keeps while it reads one description: where its input
// comes from, the current line, the column reached on it, and the text
// error reports show of them.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

struct ReadState;

constexpr std::size_t LINEBUF_SIZE = 1024;

struct ScanState {
  // The input: a stream, or bytes held in memory when there is none.
  std::FILE *input_stream = nullptr;
  const char *input_bytes = nullptr;
  std::size_t input_left = 0;
  int read_error = 0;  // the error number of a failed read of the input

  // The current source line, NUL-terminated.
  char linebuf[LINEBUF_SIZE] = {};
  // The column just after the last token, summed without a bound while the
  // line is read: scanner_column() gives it bounded, as reports print it.
  long long tokenpos = 0;
  std::string string_buffer;  // the quoted string being collected
  bool at_end_of_input = false;
  // The offset in the input just after the last token matched.
  long long consumed = 0;

  // The line that reports show: the one after the last line break matched
  // outside strings, from `line_start` on; none at first and after a line
  // break in a string. It is copied to linebuf when a report asks for it,
  // or once the scanner is LINEBUF_SIZE bytes into it.
  bool line_known = false;
  bool line_copied = false;
  long long line_start = 0;

  // The input from offset `kept_from` on, as far as it was read: from the
  // line reports show (or from `consumed`) to the last byte the scanner was
  // given, and beyond it the bytes read ahead to copy the line.
  std::string kept;
  long long kept_from = 0;
  long long handed = 0;  // the offset of the next byte the scanner is given
};

// The scanner of one read, its extra data the read's state.
int yylex_init_extra(ReadState *state, void **scanner);
int yylex_destroy(void *scanner);

int scanner_column(const ReadState &state);
// The text of the last token read; empty at the end of the input.
const char *scanner_token_text(const ReadState &state);
// The current source line (empty when it is not known).
const char *scanner_line(ReadState &state);
// Reads up to max_size bytes of the input into buf; 0 at its end. A failed
// read ends the input and is reported by the front end.
int scanner_read_input(ScanState &scan, char *buf, int max_size);
