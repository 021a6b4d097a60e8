// The computed sections of the header (the structure members, the enum
// types, the counters, the values declarations) and the values arrays of
// the source, which follow the same walk over the options.
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "gen/cmdline_parser_creator.h"
#include "gen/option_facts.h"
#include "gen/internal_error.h"
#include "gen/header_fragments.h"
#include "gen/safe_text.h"
#include "gen/template_engine.h"
#include "model/globals.h"
#include "model/name_utils.h"

namespace {

std::string long_of(const quorrel_option &opt) { return opt.long_name.value_or(""); }

}  // namespace

void CmdlineParserCreator::generate_enum_types(std::ostream &stream, unsigned indent) {
  bool first = true;
  enum_decl_gen_class decl;
  for (const auto &opt : quorrel_options) {
    if (opt->arg_type != ARG_ENUM)
      continue;
    if (!opt->accepted_values)
      QUORREL_BUG();
    if (first)
      stream << '\n';
    first = false;
    decl.var_name = var_of(*opt);
    decl.constants.clear();
    bool first_value = true;
    for (const std::string &value : *opt->accepted_values) {
      decl.constants += ", " + from_value_to_enum(decl.var_name, value);
      if (first_value)
        decl.constants += " = 0";
      first_value = false;
    }
    decl.generate_enum_decl(stream, indent);
  }
}

void CmdlineParserCreator::generate_option_arg(std::ostream &stream, unsigned indent) {
  option_arg_gen_class field;
  for (const auto &opt : quorrel_options) {
    if (!is_valid_arg_type(opt->arg_type))
      QUORREL_BUG();
    const char *star = opt->multiple ? "*" : "";
    field.var_name = var_of(*opt);
    field.desc = c_comment_safe(opt->description.value_or(""));
    field.type = std::string(arg_types[opt->arg_type] ? arg_types[opt->arg_type] : "") + star;
    field.text_type = std::string("char *") + star;
    field.is_flag = opt->arg_type == ARG_FLAG;
    field.has_arg = opt->arg_type != ARG_NO;
    field.is_enum = opt->arg_type == ARG_ENUM;
    field.is_long_long = opt->arg_type == ARG_LONGLONG;
    field.long_type = field.is_long_long ? std::string("long") + star : "";
    field.multiple = opt->multiple;
    field.has_default = opt->has_default && opt->default_value;
    field.default_value = field.has_default ? c_comment_safe(*opt->default_value) : "";
    field.flag_default_on = field.is_flag && opt->flag_state != 0;
    field.generate_option_arg(stream, indent);
  }
}

void CmdlineParserCreator::generate_option_given(std::ostream &stream, unsigned indent) {
  // After a blank line, and without a final line feed: the header adds it.
  static const CompiledTemplate inputs_tpl(
      "inputs_fields",
      "\n"
      "char **inputs ; /**< @brief unamed options (options without names) */\n"
      "unsigned inputs_num ; /**< @brief unamed options number */");
  const std::string blanks(indent, ' ');
  given_field_gen_class given;
  bool first = true;
  for (const auto &opt : quorrel_options) {
    if (!is_valid_arg_type(opt->arg_type))
      QUORREL_BUG();
    if (!first)
      stream << blanks;
    first = false;
    given.var_name = var_of(*opt);
    given.long_name = c_comment_safe(long_of(*opt));
    given.group_update = opt->multiple && opt->group_name;
    given.generate_given_field(stream, 0);
  }
  if (unamed_options)
    inputs_tpl.render(TemplateBindings(), stream, indent);
}

namespace {

// One counter line per name, each starting at the members' column.
template <typename Map>
void write_counters(const Map &names, const char *kind, std::ostream &stream, unsigned indent) {
  const std::string blanks(indent, ' ');
  group_counter_gen_class counter;
  counter.kind = kind;
  for (const auto &entry : names) {
    counter.name = canonize_name(entry.first);
    stream << blanks;
    counter.generate_group_counter(stream, 0);
  }
}

}  // namespace

void CmdlineParserCreator::generate_group_counters(std::ostream &stream, unsigned indent) {
  write_counters(quorrel_groups, "group", stream, indent);
}

void CmdlineParserCreator::generate_mode_counters(std::ostream &stream, unsigned indent) {
  write_counters(quorrel_modes, "mode", stream, indent);
}

void CmdlineParserCreator::generate_option_values_decl(std::ostream &stream, unsigned indent) {
  static const CompiledTemplate tpl(
      "option_values_decl",
      "extern const char *$(parser_name)_$(var_name)_values[];  "
      "/**< @brief Possible values for $(long_name). */\n");
  bool any = false;
  for (const auto &opt : quorrel_options) {
    if (!opt->accepted_values)
      continue;
    const std::string long_name = c_comment_safe(long_of(*opt));
    tpl.render(TemplateBindings()
                   .var("parser_name", header_gen_class::parser_name)
                   .var("var_name", var_of(*opt))
                   .var("long_name", long_name),
               stream, indent);
    any = true;
  }
  if (any)
    stream << '\n';
}

void CmdlineParserCreator::generate_option_values(std::ostream &stream, unsigned indent) {
  static const CompiledTemplate tpl("option_values",
                                    "const char *$(parser_name)_$(var_name)_values[] = {$(values), 0}; "
                                    "/*< Possible values for $(long_name). */\n");
  bool any = false;
  for (const auto &opt : quorrel_options) {
    if (!opt->accepted_values)
      continue;
    // Each value becomes a literal of its own, whatever quotes or line
    // breaks it holds.
    std::string values;
    for (const std::string &value : *opt->accepted_values) {
      if (!values.empty())
        values += ", ";
      values += "\"" + c_string_safe(value) + "\"";
    }
    const std::string long_name = c_comment_safe(long_of(*opt));
    tpl.render(TemplateBindings()
                   .var("parser_name", c_source_gen_class::parser_name)
                   .var("var_name", var_of(*opt))
                   .var("values", values)
                   .var("long_name", long_name),
               stream, indent);
    any = true;
  }
  if (any)
    stream << '\n';
}
