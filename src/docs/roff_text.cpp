#include "docs/roff_text.h"

#include <cstdio>

namespace {

const char *const REPLACEMENT = "\\[uFFFD]";

// The code point of the UTF-8 sequence at text[i], and its length in `length`;
// -1 for a byte that starts no valid sequence (overlong forms, surrogates and
// values beyond U+10FFFF are not valid).
long utf8_code_point(std::string_view text, std::size_t i, std::size_t &length) {
  const unsigned char lead = static_cast<unsigned char>(text[i]);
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
  if (i + length > text.size())
    return -1;
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80)
      return -1;
    code = (code << 6) | (next & 0x3F);
  }
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return -1;
  return code;
}

std::string unicode_escape(long code) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "\\[u%04lX]", code);
  return buffer;
}

}  // namespace

std::string roff_escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  if (!text.empty() && text.front() == '.')
    out += "\\&";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '\\': out += "\\(rs"; continue;
      case '-': out += "\\-"; continue;
      case '"': out += "\\(dq"; continue;
      case '\'': out += "\\(aq"; continue;
      case '`': out += "\\(ga"; continue;
      case '~': out += "\\(ti"; continue;
      case '^': out += "\\(ha"; continue;
      case '\t':
      case '\n':
      case '\r': out += ' '; continue;
      default: break;
    }
    if (c < 0x20 || c == 0x7F) {
      out += REPLACEMENT;
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      std::size_t length = 1;
      const long code = utf8_code_point(text, i, length);
      // C1 control characters print nothing sensible either.
      if (code < 0 || (code >= 0x80 && code <= 0x9F)) {
        out += REPLACEMENT;
        if (code >= 0)
          i += length - 1;
      } else {
        out += unicode_escape(code);
        i += length - 1;
      }
    }
  }
  return out;
}
