// The small fragments of the generated header: the members one option adds
// to the structure, its enumeration type, and the group and mode counters.
// Each writes its lines, every one ended by LineText::end_line; the texts
// it receives must already be safe for where they land.
#pragma once

#include <string>
#include <string_view>

class LineText;

// What decides the value members and the help member of one option.
struct OptionMembers {
  std::string_view var_name;
  std::string_view desc;           // placed in comments
  std::string_view default_value;  // placed in comments, when has_default
  const char *type = "";           // C type of one value
  bool multiple = false;           // the members are arrays
  bool is_flag = false;
  bool flag_default_on = false;
  bool has_arg = false;
  bool has_default = false;
  bool is_enum = false;
  bool is_long_long = false;  // with a stand-in for compilers without long long
};

// The members: the value (V_arg, or V_flag), the original text (V_orig),
// the occurrence bounds of a multiple option, the help text (V_help), each
// with its comment.
void write_option_members(LineText &out, const OptionMembers &option);

// The given counter of one option, and, for a multiple option in a group,
// the member that tells whether it was updated (indented by two blanks).
void write_given_field(LineText &out, std::string_view var, std::string_view long_name,
                       bool group_update);

// The enumeration type of one enum option, on one line; `constants` is
// ", a = 0, b", one item per value.
void write_enum_decl(LineText &out, std::string_view var, std::string_view constants);

// The counter member of one group or mode; kind is "group" or "mode".
void write_group_counter(LineText &out, std::string_view name, std::string_view kind);

// The enumeration constant that stands for one accepted value of an enum
// option: VAR_arg_VALUE, with the value made an identifier.
std::string from_value_to_enum(const std::string &var_name, const std::string &value);
