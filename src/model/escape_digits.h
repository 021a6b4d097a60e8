// The digits of C escapes in description texts, for the code that reads
// escapes as a compiler does.
#pragma once

inline bool is_octal(char c) { return c >= '0' && c <= '7'; }

// The value of a hexadecimal digit, or -1.
inline int hex_digit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}
