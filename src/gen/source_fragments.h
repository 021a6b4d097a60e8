// The per-option lines of the generated source's fixed functions: what
// clear_given, clear_args, init_args_info, <parser>_release and <parser>_dump
// say about one option, and the release of one temporary list on the parse
// function's failure path. Each is a value filled by the caller and written
// once per option; a fragment ends each of its lines with a line feed, and the
// texts it receives must already be safe for where they land.
#pragma once

#include <iosfwd>
#include <string>

// The reset of one option's given counter (and of its group mark, for a
// multiple option in a group).
class clear_given_gen_class {
 public:
  std::string struct_name;  // always args_info
  std::string var_name;
  bool group = false;  // multiple and in a group

  void generate_clear_given(std::ostream &stream, unsigned indent) const;
};

// The reset of one option's value (with its default) and original text.
class clear_arg_gen_class {
 public:
  bool has_arg = false;   // write the value line
  bool has_orig = false;  // write the original-text line
  std::string var_name;
  std::string suffix;  // arg, or flag
  std::string value;   // C expression: NULL, a default, quorrel_strdup (...)

  void generate_clear_arg(std::ostream &stream, unsigned indent) const;
};

// Where one option's help row is, and its occurrence bounds.
class init_args_info_gen_class {
 public:
  std::string help_strings;  // the array indexed
  std::string var_name;
  std::string num;  // index of the option's row
  bool multiple = false;
  std::string min;  // "0": no bound
  std::string max;

  void generate_init_args_info(std::ostream &stream, unsigned indent) const;
};

// The release of a single option's value and original text.
class free_string_gen_class {
 public:
  bool has_string_type = false;
  std::string var_name;
  std::string structure;  // args_info

  void generate_free_string(std::ostream &stream, unsigned indent) const;
};

// The release of a multiple option's arrays.
class free_multiple_gen_class {
 public:
  bool has_string_type = false;
  std::string var_name;
  std::string structure;  // args_info

  void generate_free_multiple(std::ostream &stream, unsigned indent) const;
};

// The release of one temporary list after a failed parse.
class free_list_gen_class {
 public:
  std::string list_name;  // the option's variable name; the list is <var>_list
  bool string_list = false;

  void generate_free_list(std::ostream &stream, unsigned indent) const;
};

// The dump of a single option.
class file_save_gen_class {
 public:
  std::string given_field;  // <var>_given
  std::string opt_name;     // the long name, safe for a string literal
  std::string arg;          // <var>_orig; empty for an option without argument
  std::string values;       // the accepted-values array, or 0

  void generate_file_save(std::ostream &stream, unsigned indent) const;
};

// The dump of a multiple option, one line per stored value.
class file_save_multiple_gen_class {
 public:
  bool has_arg = false;
  std::string opt_name;  // the long name, safe for a string literal
  std::string opt_var;
  std::string values;  // the accepted-values array, or 0

  void generate_file_save_multiple(std::ostream &stream, unsigned indent) const;
};
