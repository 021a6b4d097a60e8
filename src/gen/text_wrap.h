// Wrapping of help texts. Texts here are C string contents: a line break in
// the result is the two characters backslash and n, and columns count the
// characters as stored.
#pragma once

#include <string>
#include <string_view>

// Appends the text to `wrapped`, broken before any word that would reach
// column 80. The text starts at column `from_column`; every further line is
// indented by from_column + second_indent blanks. Line ends in the text are
// kept as backslash-n.
void wrap_cstr(std::string &wrapped, unsigned from_column, unsigned second_indent,
               std::string_view text);
