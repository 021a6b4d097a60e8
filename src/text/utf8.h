// Reading UTF-8 in texts of a description.
#pragma once

#include <cstddef>
#include <string_view>

// The code point of the well-formed UTF-8 sequence that starts at text[at],
// with its length in bytes in `length`; -1 when the byte starts none
// (overlong forms, surrogates and values beyond U+10FFFF are not
// well-formed, nor is a sequence cut off by the end of the text).
long utf8_code_point(std::string_view text, std::size_t at, std::size_t &length);

// The columns a terminal takes for the bytes: each well-formed UTF-8
// sequence one, and each other byte one (a byte that starts none is shown
// as one replacement character). Wide and combining characters are not
// told apart.
std::size_t utf8_columns(std::string_view bytes);
