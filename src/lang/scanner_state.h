// What the scanner keeps for error reports: the current line, the column
// reached on it and the text of the last token.
#pragma once

#include <cstddef>

constexpr std::size_t LINEBUF_SIZE = 1024;
// The current source line, NUL-terminated.
extern char linebuf[LINEBUF_SIZE];
// The column just after the last token, summed without a bound while the
// line is read: scanner_column() gives it bounded, as reports print it.
extern long long tokenpos;
int scanner_column();

// The text of the last token read; empty at the end of the input.
const char *scanner_token_text();
// The current source line (empty when it is not known).
const char *scanner_line();
// Puts the scanner back to its state before any input.
void scanner_reset();
// Reads up to max_size bytes of the scanner's input stream into buf; 0 at
// its end. A failed read ends the input and is reported by the front end.
int scanner_read_input(char *buf, int max_size);
