// The brace-enclosed initialiser of a char array that holds a string given
// as literal contents, character by character and its NUL, 16 characters a
// line (char_array.tpl, char_array_element.tpl): for a text too long for a
// string literal. A section of the template the array stands in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "gen/line_text.h"
#include "gen/safe_text.h"
#include "gen/template_section.h"
#include "skel_fragments.h"

class CharArrayInitializer {
 public:
  // The string to hold from now on.
  void set(const std::string &contents) { bytes = c_string_decode(contents); }
  // The section that writes the initialiser.
  TemplateSection section() { return TemplateSection::of<&CharArrayInitializer::write>(*this); }

  void write(LineText &out) {
    char_array_fragment array;
    array.elements = TemplateSection::of<&CharArrayInitializer::elements>(*this);
    array.write(out);
  }

 private:
  void elements(LineText &out) {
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
      element.write(out);
    }
  }

  std::string bytes;
};
