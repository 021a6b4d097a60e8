/*
 * Escapes a text into literal contents, then reads those back as the bytes a generated program
 * would print.
 */
#include "formatted_output.h"

#include "gen/safe_text.h"

std::string printed_text(const std::string &text) { return c_string_printed(c_string_safe(text)); }

void append_printed_line(std::string &out, std::string_view text) {
  std::string contents;
  append_c_string_safe(contents, text);
  // With no backslash there is nothing to decode, only the cut at the first NUL; without a NUL,
  // npos appends everything.
  if (contents.find('\\') == std::string::npos)
    out.append(contents, 0, contents.find('\0'));
  else
    out += c_string_printed(contents);
  out += '\n';
}
