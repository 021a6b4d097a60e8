/*
 * Decodes UTF-8 strictly and counts columns on top of that: a byte that starts no well-formed
 * sequence is stepped over alone, so counting goes on after bad input.
 */
#include "text/utf8.h"

long utf8_code_point(std::string_view text, std::size_t at, std::size_t &length) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  long code;
  long minimum;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, minimum = 0x10000;
  } else {
    return -1;
  }
  if (at + length > text.size())
    return -1;
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80)
      return -1;
    code = (code << 6) | (next & 0x3F);
  }
  // The minimum catches overlong forms: E0 80 80 decodes to 0, below 0x800.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return -1;
  return code;
}

std::size_t utf8_columns(std::string_view bytes) {
  std::size_t columns = 0;
  for (std::size_t i = 0; i < bytes.size(); ++columns) {
    std::size_t length = 1;
    // A failed decode may have set length to 2, 3 or 4, so it goes back to 1.
    if (static_cast<unsigned char>(bytes[i]) < 0x80 || utf8_code_point(bytes, i, length) < 0)
      length = 1;
    i += length;
  }
  return columns;
}
