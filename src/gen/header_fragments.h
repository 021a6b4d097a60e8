// The small fragments of the generated header: the members one option adds
// to the structure, its enumeration type, and the group and mode counters.
// Each is a value filled by the caller and written once (or reused, row by
// row); the texts they receive must already be safe for where they land.
#pragma once

#include <iosfwd>
#include <string>

// The value members and the help member of one option.
class option_arg_gen_class {
 public:
  std::string var_name;
  std::string desc;           // placed in comments
  std::string default_value;  // placed in comments
  std::string type;           // C type, with '*' for a multiple option
  std::string text_type;      // type of the original text: char *, char **
  std::string long_type;      // stand-in for long long without compiler support
  bool flag_default_on = false;
  bool is_flag = false;
  bool has_arg = false;
  bool has_default = false;
  bool is_enum = false;
  bool is_long_long = false;
  bool multiple = false;

  void generate_option_arg(std::ostream &stream, unsigned indent) const;
};

// The given counter of one option, and the member that tells whether a
// multiple option in a group was updated.
class given_field_gen_class {
 public:
  std::string var_name;
  std::string long_name;  // placed in comments
  bool group_update = false;

  void generate_given_field(std::ostream &stream, unsigned indent) const;
};

// The enumeration type of one enum option, on one line.
class enum_decl_gen_class {
 public:
  std::string var_name;
  std::string constants;  // ", a = 0, b", one item per value

  void generate_enum_decl(std::ostream &stream, unsigned indent) const;
};

// The counter member of one group or mode.
class group_counter_gen_class {
 public:
  std::string name;  // canonical group or mode name
  std::string kind;  // "group" or "mode"

  void generate_group_counter(std::ostream &stream, unsigned indent) const;
};

// The enumeration constant that stands for one accepted value of an enum
// option: VAR_arg_VALUE, with the value made an identifier.
std::string from_value_to_enum(const std::string &var_name, const std::string &value);
