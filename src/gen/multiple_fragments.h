// The fragments the parse function holds for each option given several
// times: its temporary list, the move of that list into the structure's
// arrays after the scan, and the addition of the values counted by this
// parse. Each is a value filled by the caller; the texts it receives must
// already be safe C. A fragment does not end its last line unless said.
#pragma once

#include <string>

class LineText;

// The declaration of one option's temporary list.
class multiple_opt_list_gen_class {
 public:
  std::string option_var_name;

  void generate_multiple_opt_list(LineText &out) const;
};

// The move of one option's list into its arrays, with the default handed
// over when the option has one.
class multiple_fill_array_gen_class {
 public:
  std::string type_constant;  // ARG_STRING, ...
  std::string default_value;  // the default: a string's literal contents, a constant
  bool has_default = false;   // the default is handed over (0 is a default too)
  std::string option_var_name;
  std::string value_member;   // the union member without "_arg": string, int, ...

  void generate_multiple_fill_array(LineText &out) const;
};

// This parse's count of one option added to the structure's; ends its
// lines.
class update_given_gen_class {
 public:
  std::string option_var_name;

  void generate_update_given(LineText &out) const;
};
