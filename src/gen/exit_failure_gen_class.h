// The closing statements of every public parse function.
#pragma once

#include <iosfwd>
#include <string>

class exit_failure_gen_class {
 public:
  std::string parser_name;
  bool handle_error = false;  // errors end the program

  void generate_exit_failure(std::ostream &stream, unsigned indent = 0) const;
};
