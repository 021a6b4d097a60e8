#include "gen/header_fragments.h"

#include "gen/line_text.h"
#include "model/name_utils.h"

namespace {

// " (default=VALUE)" after a value member's description; the quotes go
// around the value of any type but long long.
void write_member_default(LineText &out, const OptionMembers &option, const char *quote) {
  if (!option.has_default)
    return;
  out << " (default=" << quote;
  out.value(option.default_value) << quote << ')';
}

// "NAME;\t/**< @brief DESC" after a member's type.
void write_member_start(LineText &out, const OptionMembers &option, std::string_view suffix) {
  out << option.var_name << suffix << ";\t/**< @brief ";
  out.value(option.desc);
}

void write_original_text(LineText &out, const OptionMembers &option, std::string_view star) {
  out << "char *" << star << ' ';
  write_member_start(out, option, "_orig");
  out << " original value given at command line.  */";
  out.end_line();
}

}  // namespace

void write_option_members(LineText &out, const OptionMembers &option) {
  const std::string_view star = option.multiple ? "*" : "";
  if (option.is_long_long) {
    out << "#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)";
    out.end_line();
    out << option.type << star << ' ';
    write_member_start(out, option, "_arg");
    write_member_default(out, option, "");
    out << ".  */";
    out.end_line();
    out << "#else";
    out.end_line();
    out << "long" << star << ' ';
    write_member_start(out, option, "_arg");
    write_member_default(out, option, "");
    out << ".  */";
    out.end_line();
    out << "#endif";
    out.end_line();
    write_original_text(out, option, star);
  } else if (option.is_flag) {
    out << option.type << star << ' ';
    write_member_start(out, option, "_flag");
    out << " (default=" << (option.flag_default_on ? "on" : "off") << ").  */";
    out.end_line();
  } else if (option.has_arg) {
    if (option.is_enum)
      out << "enum enum_" << option.var_name << ' ' << star;
    else
      out << option.type << star << ' ';
    write_member_start(out, option, "_arg");
    write_member_default(out, option, "'");
    out << ".  */";
    out.end_line();
    write_original_text(out, option, star);
  }
  if (option.multiple) {
    out << "unsigned int " << option.var_name << "_min; /**< @brief ";
    out.value(option.desc) << "'s minimum occurreces */";
    out.end_line();
    out << "unsigned int " << option.var_name << "_max; /**< @brief ";
    out.value(option.desc) << "'s maximum occurreces */";
    out.end_line();
  }
  out << "const char *" << option.var_name << "_help; /**< @brief ";
  out.value(option.desc) << " help description.  */";
  out.end_line();
}

void write_given_field(LineText &out, std::string_view var, std::string_view long_name,
                       bool group_update) {
  out << "unsigned int " << var << "_given ;\t/**< @brief Whether ";
  out.value(long_name) << " was given.  */";
  out.end_line();
  if (group_update) {
    out << "  int " << var << "_group ; /**< @brief Whether ";
    out.value(long_name) << "'s was updated.  */";
    out.end_line();
  }
}

void write_enum_decl(LineText &out, std::string_view var, std::string_view constants) {
  out << "enum enum_" << var << " { " << var << "__NULL = -1";
  out.value(constants) << " };";
  out.end_line();
}

void write_group_counter(LineText &out, std::string_view name, std::string_view kind) {
  out << "int ";
  out.value(name) << '_' << kind << "_counter; /**< @brief Counter for " << kind << ' ';
  out.value(name) << " */";
  out.end_line();
}

std::string from_value_to_enum(const std::string &var_name, const std::string &value) {
  return enum_constant(var_name, value);
}
