// The computed sections of the header (the structure members, the enum
// types, the counters, the values declarations) and the values arrays of
// the source, which follow the same walk over the options.
#include <ostream>
#include <string>
#include <string_view>

#include "gen/cmdline_parser_creator.h"
#include "gen/option_facts.h"
#include "gen/internal_error.h"
#include "gen/header_fragments.h"
#include "gen/line_text.h"
#include "gen/safe_text.h"
#include "gen/template_engine.h"
#include "model/globals.h"
#include "model/name_utils.h"

namespace {

// The long name in a comment.
std::string long_name_comment(const quorrel_option &opt) {
  return opt.long_name ? c_comment_safe(*opt.long_name) : std::string();
}

}  // namespace

void CmdlineParserCreator::generate_enum_types(std::ostream &stream, unsigned indent) {
  bool first = true;
  LineText out(stream, indent);
  std::string constants;
  for (const auto &opt : quorrel_options) {
    if (opt->arg_type != ARG_ENUM)
      continue;
    if (!opt->accepted_values)
      QUORREL_BUG();
    if (first)
      out << '\n';
    first = false;
    const std::string &var = var_of(*opt);
    constants.clear();
    bool first_value = true;
    for (const std::string &value : *opt->accepted_values) {
      constants += ", ";
      constants += from_value_to_enum(var, value);
      if (first_value)
        constants += " = 0";
      first_value = false;
    }
    write_enum_decl(out, var, constants);
  }
  out.finish();
}

void CmdlineParserCreator::generate_option_arg(std::ostream &stream, unsigned indent) {
  LineText out(stream, indent);
  for (const auto &opt : quorrel_options) {
    if (!is_valid_arg_type(opt->arg_type))
      QUORREL_BUG();
    const std::string desc = c_comment_safe(opt->description.value_or(""));
    const bool has_default = opt->has_default && opt->default_value;
    const std::string default_value = has_default ? c_comment_safe(*opt->default_value) : "";
    OptionMembers members;
    members.var_name = var_of(*opt);
    members.desc = desc;
    members.default_value = default_value;
    members.type = arg_types[opt->arg_type] ? arg_types[opt->arg_type] : "";
    members.multiple = opt->multiple;
    members.is_flag = opt->arg_type == ARG_FLAG;
    members.flag_default_on = members.is_flag && opt->flag_state != 0;
    members.has_arg = opt->arg_type != ARG_NO;
    members.has_default = has_default;
    members.is_enum = opt->arg_type == ARG_ENUM;
    members.is_long_long = opt->arg_type == ARG_LONGLONG;
    write_option_members(out, members);
  }
  out.finish();
}

void CmdlineParserCreator::generate_option_given(std::ostream &stream, unsigned indent) {
  // After a blank line, and without a final line feed: the header adds it.
  static const CompiledTemplate inputs_tpl(
      "inputs_fields",
      "\n"
      "char **inputs ; /**< @brief unamed options (options without names) */\n"
      "unsigned inputs_num ; /**< @brief unamed options number */");
  // Each counter starts at the members' column; a group mark line comes
  // with its own indentation.
  const std::string blanks(indent, ' ');
  LineText out(stream, 0);
  bool first = true;
  for (const auto &opt : quorrel_options) {
    if (!is_valid_arg_type(opt->arg_type))
      QUORREL_BUG();
    if (!first)
      out << blanks;
    first = false;
    write_given_field(out, var_of(*opt), long_name_comment(*opt), opt->multiple && opt->group_name);
  }
  out.finish();
  if (unamed_options)
    inputs_tpl.render(TemplateBindings(), stream, indent);
}

namespace {

// One counter line per name, each starting at the members' column.
template <typename Map>
void write_counters(const Map &names, std::string_view kind, std::ostream &stream, unsigned indent) {
  const std::string blanks(indent, ' ');
  LineText out(stream, 0);
  for (const auto &entry : names) {
    out << blanks;
    write_group_counter(out, canonize_name(entry.first), kind);
  }
  out.finish();
}

}  // namespace

void CmdlineParserCreator::generate_group_counters(std::ostream &stream, unsigned indent) {
  write_counters(quorrel_groups, "group", stream, indent);
}

void CmdlineParserCreator::generate_mode_counters(std::ostream &stream, unsigned indent) {
  write_counters(quorrel_modes, "mode", stream, indent);
}

void CmdlineParserCreator::generate_option_values_decl(std::ostream &stream, unsigned indent) {
  LineText out(stream, indent);
  bool any = false;
  for (const auto &opt : quorrel_options) {
    if (!opt->accepted_values)
      continue;
    out << "extern const char *";
    out.value(header_gen_class::parser_name) << '_' << var_of(*opt)
                                             << "_values[];  /**< @brief Possible values for ";
    out.value(long_name_comment(*opt)) << ". */";
    out.end_line();
    any = true;
  }
  if (any)
    out << '\n';
  out.finish();
}

void CmdlineParserCreator::generate_option_values(std::ostream &stream, unsigned indent) {
  LineText out(stream, indent);
  bool any = false;
  for (const auto &opt : quorrel_options) {
    if (!opt->accepted_values)
      continue;
    out << "const char *";
    out.value(c_source_gen_class::parser_name) << '_' << var_of(*opt) << "_values[] = {";
    // Each value becomes a literal of its own, whatever quotes or line
    // breaks it holds.
    bool first = true;
    for (const std::string &value : *opt->accepted_values) {
      if (!first)
        out << ", ";
      first = false;
      out << '"' << c_string_safe(value) << '"';
    }
    out << ", 0}; /*< Possible values for ";
    out.value(long_name_comment(*opt)) << ". */";
    out.end_line();
    any = true;
  }
  if (any)
    out << '\n';
  out.finish();
}
