/*
 * Reads one backslash escape by its second character: a single letter or sign, octal, hexadecimal,
 * or a universal name. The result starts with length 0, and a branch fills it only once the escape
 * has passed its checks, so every failed path reports no escape.
 */
#include "text/c_escapes.h"

namespace {

bool is_octal(char c) { return c >= '0' && c <= '7'; }

// The value of a hexadecimal digit, or -1.
int hex_digit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

// The code points a universal character name may name in C99: not below
// 0xA0 except '$', '@' and '`', no surrogate, nothing beyond Unicode.
bool valid_universal(unsigned long cp) {
  if (cp < 0xA0)
    return cp == 0x24 || cp == 0x40 || cp == 0x60;
  return !(cp >= 0xD800 && cp <= 0xDFFF) && cp <= 0x10FFFF;
}

// 0 can mean no match because no escape listed here has that value; \0 is read as octal.
char simple_escape_value(char c) {
  switch (c) {
    case '\'': return '\'';
    case '"': return '"';
    case '?': return '?';
    case '\\': return '\\';
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    default: return 0;
  }
}

}  // namespace

CEscape scan_c_escape(std::string_view text, std::size_t at) {
  typedef std::size_t size_type;
  CEscape e;
  const size_type n = text.size();
  if (at + 1 >= n)
    return e;
  const char c = text[at + 1];
  if (char v = simple_escape_value(c)) {
    e.length = 2;
    e.value = static_cast<unsigned char>(v);
  } else if (is_octal(c)) {
    size_type end = at + 1;
    unsigned long value = 0;
    // Three digits at most: \1011 gives 65 with length 4 and leaves the last 1 as text.
    while (end < n && end < at + 4 && is_octal(text[end]))
      value = value * 8 + static_cast<unsigned long>(text[end++] - '0');
    if (value <= 0xFF) {
      e.length = end - at;
      e.value = value;
    }
  } else if (c == 'x') {
    // Hex escapes take every hex digit that follows.
    size_type end = at + 2;
    unsigned long value = 0;
    while (end < n && hex_digit(text[end]) >= 0) {
      // Adding stops above 0xFF while the digits are still passed over, so a long run cannot
      // overflow: \x0100 reaches 256 and is refused, \x0042 gives 66.
      if (value <= 0xFF)
        value = value * 16 + static_cast<unsigned long>(hex_digit(text[end]));
      ++end;
    }
    if (end > at + 2 && value <= 0xFF) {
      e.length = end - at;
      e.value = value;
    }
  } else if (c == 'u' || c == 'U') {
    const size_type digits = c == 'u' ? 4 : 8;
    unsigned long value = 0;
    size_type i = 0;
    for (; i < digits && at + 2 + i < n && hex_digit(text[at + 2 + i]) >= 0; ++i)
      value = value * 16 + static_cast<unsigned long>(hex_digit(text[at + 2 + i]));
    if (i == digits && valid_universal(value)) {
      e.length = 2 + digits;
      e.value = value;
      e.universal = true;
    }
  }
  return e;
}
