// Letter case of ASCII text, whatever the locale.
#pragma once

#include <string>

// The text with its ASCII lower-case letters in upper case.
inline std::string upper_ascii(std::string text) {
  for (char &c : text)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return text;
}
