// The brace-enclosed initialiser of a char array that holds a string given
// as literal contents, character by character and its NUL, 16 characters a
// line (char_array.tpl, char_array_element.tpl): for a text too long for a
// string literal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "gen/safe_text.h"
#include "gen/string_lines.h"
#include "skel_fragments.h"

// The initialiser, appended to `into`.
inline void append_char_array_initializer(std::string &into, const std::string &contents) {
  const std::string bytes = c_string_decode(contents);
  std::string elements;
  elements.reserve(bytes.size() * 5);
  char_array_element_fragment element;
  char character[4];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(bytes[i]);
    // A character constant's contents: the character itself, or its octal
    // escape.
    if (byte >= 0x20 && byte < 0x7F && byte != '\'' && byte != '\\') {
      character[0] = static_cast<char>(byte);
      element.character = std::string_view(character, 1);
    } else {
      character[0] = '\\';
      character[1] = static_cast<char>('0' + (byte >> 6));
      character[2] = static_cast<char>('0' + ((byte >> 3) & 7));
      character[3] = static_cast<char>('0' + (byte & 7));
      element.character = std::string_view(character, 4);
    }
    element.row_start = i % 16 == 0;
    append_fragment(elements, element);
  }
  char_array_fragment array;
  array.elements = elements;
  append_fragment(into, array);
}
