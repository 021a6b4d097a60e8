// The included getopt_long: a fixed text, without variables or conditions.
#pragma once

#include <iosfwd>

class custom_getopt_gen_gen_class {
 public:
  void generate_custom_getopt_gen(std::ostream &stream, unsigned indent = 0) const;
};
