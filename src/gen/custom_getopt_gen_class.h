// The included getopt_long: a fixed text, but for the reading of a short
// option's colons when the short-option string is shorter than two
// characters.
#pragma once

#include <iosfwd>

class custom_getopt_gen_gen_class {
 public:
  bool short_optstring = false;  // the short-option string is empty or one letter

  void generate_custom_getopt_gen(std::ostream &stream, unsigned indent = 0) const;
};
