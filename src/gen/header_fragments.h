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

// The members, each with its comment (DEFAULT only with a default; a * after
// each type of a multiple option's members):
//   TYPE V_arg;<tab>/**< @brief DESC (default='DEFAULT').  */
//   char * V_orig;<tab>/**< @brief DESC original value given at command line.  */
// for a flag only
//   int V_flag;<tab>/**< @brief DESC (default=on).  */
// an enum's value member is "enum enum_V V_arg;", a long long's is written
// twice, its default unquoted,
//   #if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)
//   long long int V_arg;<tab>/**< @brief DESC (default=DEFAULT).  */
//   #else
//   long V_arg;<tab>/**< @brief DESC (default=DEFAULT).  */
//   #endif
// an option without argument has neither; then for a multiple option
//   unsigned int V_min; /**< @brief DESC's minimum occurreces */
//   unsigned int V_max; /**< @brief DESC's maximum occurreces */
// and for every option
//   const char *V_help; /**< @brief DESC help description.  */
void write_option_members(LineText &out, const OptionMembers &option);

// The given counter of one option, and, for a multiple option in a group,
// the member that tells whether it was updated:
//   unsigned int V_given ;<tab>/**< @brief Whether LONG was given.  */
//     int V_group ; /**< @brief Whether LONG's was updated.  */
void write_given_field(LineText &out, std::string_view var, std::string_view long_name,
                       bool group_update);

// The enumeration type of one enum option, on one line; CONSTANTS is
// ", V_arg_a = 0, V_arg_b", one item per value:
//   enum enum_V { V__NULL = -1CONSTANTS };
void write_enum_decl(LineText &out, std::string_view var, std::string_view constants);

// The counter member of one group or mode; KIND is "group" or "mode":
//   int NAME_KIND_counter; /**< @brief Counter for KIND NAME */
void write_group_counter(LineText &out, std::string_view name, std::string_view kind);

// The enumeration constant that stands for one accepted value of an enum
// option: VAR_arg_VALUE, with the value made an identifier.
std::string from_value_to_enum(const std::string &var_name, const std::string &value);
