// The fragments of the parse loop's switch: the case of one ordinary
// option, and the cases of the help and version options that the generated
// parser answers by itself. The texts they receive must already be safe for
// where they land (comments, string literals).
#pragma once

#include <iosfwd>
#include <string>

// The code of one ordinary option: a `case` for an option with a short
// letter, or one link of the if / else-if chain inside `case 0`.
class generic_option_gen_class {
 public:
  std::string type_constant;       // ARG_STRING, ...
  std::string default_text;        // the quoted default, or 0
  std::string final_instructions;  // run after the update, e.g. free and return
  std::string else_prefix;         // "else " after the first long-only link
  std::string group_or_mode;       // canonical group or mode name
  bool has_short_option = false;   // a case of its own, not a link in case 0
  std::string long_option;
  bool multiple = false;
  std::string option_comment;
  bool in_group = false;
  bool in_mode = false;
  bool has_arg = false;  // any type but ARG_NO (flags included)
  std::string option_var_name;
  std::string possible_values;  // the values array, or 0
  std::string short_option;     // the letter, or - when there is none

  void generate_generic_option(std::ostream &stream, unsigned indent) const;
};

// The automatic --help, --full-help or --detailed-help: print and exit.
class handle_help_gen_class {
 public:
  std::string parser_name;
  bool detailed_help = false;
  bool full_help = false;
  std::string short_option;  // the letter; empty when the option has none

  void generate_handle_help(std::ostream &stream, unsigned indent) const;
};

// The automatic --version: print and exit.
class handle_version_gen_class {
 public:
  std::string parser_name;
  std::string short_option;  // the letter; empty when the option has none

  void generate_handle_version(std::ostream &stream, unsigned indent) const;
};
