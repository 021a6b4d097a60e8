/*
 * Turns plain UTF-8 text into roff input that prints the same characters. Characters that roff
 * would read as markup or print as another glyph become named escapes, those beyond ASCII become
 * \[uXXXX], and control characters or malformed bytes become the replacement character.
 */
#include "docs/roff_text.h"

#include <cstdio>

#include "text/utf8.h"

namespace {

const char *const REPLACEMENT = "\\[uFFFD]";

// Room for any long in hexadecimal, though a code point needs at most six digits.
std::string unicode_escape(long code) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "\\[u%04lX]", code);
  return buffer;
}

}  // namespace

std::string roff_escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // A dot at the start of a line would make it a request; the zero-width \& before it keeps it
  // text.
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
        // A malformed sequence advances by one byte only, so decoding resumes at the very next
        // byte.
        out += REPLACEMENT;
        if (code >= 0)
          i += length - 1;
      } else {
        out += unicode_escape(code);
        // The loop's own ++i steps over the last byte of the sequence.
        i += length - 1;
      }
    }
  }
  return out;
}
