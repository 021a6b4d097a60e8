// The per-option lines of the generated source's fixed functions: what
// clear_given, clear_args, init_args_info, <parser>_release and <parser>_dump
// say about one option, and the release of one temporary list on the parse
// function's failure path. Each writes its lines, every one ended by
// LineText::end_line; the texts it receives must already be safe for where
// they land.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

class LineText;

// The reset of one option's given counter (and of its group mark, for a
// multiple option in a group):
//   S->V_given = 0 ; S->V_group = 0 ;
void write_clear_given(LineText &out, std::string_view structure, std::string_view var, bool group);

// The same, written to a stream at `indent`.
class clear_given_gen_class {
 public:
  std::string struct_name;  // always args_info
  std::string var_name;
  bool group = false;  // multiple and in a group

  void generate_clear_given(std::ostream &stream, unsigned indent) const;
};

// The reset of one option's value (with its default) and original text:
//   args_info->V_SUFFIX = VALUE;     when has_arg
//   args_info->V_orig = NULL;        when has_orig
// SUFFIX is arg or flag, VALUE a C expression (NULL, a default,
// quorrel_strdup (...)).
void write_clear_arg(LineText &out, std::string_view var, bool has_arg, std::string_view suffix,
                     std::string_view value, bool has_orig);

// Where one option's help row is, and the occurrence bounds of a multiple
// option ("0": no bound):
//   args_info->V_help = HELP[ROW] ;
//   args_info->V_min = MIN;
//   args_info->V_max = MAX;
void write_init_args_info(LineText &out, std::string_view help_strings, std::string_view var,
                          unsigned long row);
void write_init_args_bounds(LineText &out, std::string_view var, std::string_view min,
                            std::string_view max);

// The release of a single option's value (a string) and original text:
//   free_string_field (&(S->V_arg));      for a string
//   free_string_field (&(S->V_orig));
void write_free_string(LineText &out, std::string_view structure, std::string_view var,
                       bool string_type);
// The release of a multiple option's arrays:
//   free_multiple_string_field (S->V_given, &(S->V_arg), &(S->V_orig));
// or, for other types,
//   free_multiple_field (S->V_given, (void *)(S->V_arg), &(S->V_orig));
//   S->V_arg = 0;
void write_free_multiple(LineText &out, std::string_view structure, std::string_view var,
                         bool string_type);

// The release of one temporary list after a failed parse:
//   free_list (V_list, 1 );     0 for a list of other than strings
void write_free_list(LineText &out, std::string_view var, bool string_list);

// The accepted-values array an option's dump passes: <parser>_<var>_values,
// or 0 for an option without accepted values.
struct ValuesArray {
  std::string_view parser;
  bool present;
};

// The dump of a single option; NAME is the long name, safe for a string
// literal:
//   if (args_info->V_given
//       && write_into_file(outfile, "NAME", args_info->V_orig, VALUES, 0))
//     return 1;
// and 0, 0, 0 as the last arguments for an option without argument.
void write_file_save(LineText &out, std::string_view var, std::string_view name, bool has_arg,
                     ValuesArray values);
// The dump of a multiple option, one line per stored value:
//   if (write_multiple_into_file(outfile, args_info->V_given, "NAME", args_info->V_orig, VALUES))
//     return 1;
// and 0, 0 as the last arguments for an option without argument.
void write_file_save_multiple(LineText &out, std::string_view var, std::string_view name,
                              bool has_arg, ValuesArray values);
