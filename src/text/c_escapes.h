// C escape sequences in description texts, read as a compiler reads them in
// a string literal: the generated code writes valid escapes as they are, so
// what they stand for is what the program sees.
#pragma once

#include <cstddef>
#include <string_view>

// An escape at a backslash: its length (0 when the backslash starts no
// valid escape and so stands for itself) and the character it stands for (a
// byte, or a code point when it is a universal character name).
struct CEscape {
  std::size_t length = 0;
  unsigned long value = 0;
  bool universal = false;
};

// The escape that starts at text[at], a backslash.
CEscape scan_c_escape(std::string_view text, std::size_t at);
