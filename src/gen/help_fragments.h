// One row of a help array in the generated source: a string initialiser, or
// an assignment that makes a shorter array point at rows of a longer one.
#pragma once

#include <iosfwd>
#include <string>

class print_help_string_gen_class {
 public:
  std::string helpstring;    // the row's text as a C expression (a literal);
                             // with own_text, the whole assignment
  std::string target;        // array being filled by assignments
  std::string target_index;
  std::string source;        // array whose rows it points at
  std::string source_index;
  bool shared = false;       // an assignment instead of an initialiser
  bool last = false;         // the terminating null assignment
  bool own_text = false;     // a row the longer array lacks, assigned its own text

  void generate_print_help_string(std::ostream &stream, unsigned indent = 0) const;
};
