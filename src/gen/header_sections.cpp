// The computed sections of the header (the structure members, the enum
// types, the counters, the values declarations) and the values arrays of
// the source, which follow the same walk over the options.
#include <string>
#include <string_view>
#include <vector>

#include "gen/case_facts.h"
#include "gen/header_sections.h"
#include "gen/generation_plan.h"
#include "gen/option_facts.h"
#include "gen/internal_error.h"
#include "gen/header_fragments.h"
#include "gen/line_text.h"
#include "gen/name_lines.h"
#include "gen/option_subsets.h"
#include "gen/safe_text.h"
#include "skel_fragments.h"

namespace {

// The long name in a comment.
std::string long_name_comment(const quorrel_option &opt) {
  return opt.long_name ? c_comment_safe(*opt.long_name) : std::string();
}

}  // namespace

void generate_enum_types(LineText &out, const SectionInput &in) {
  bool first = true;
  const quorrel_option *opt = nullptr;
  // One constant per accepted value, the first numbered 0.
  const auto constants = [&opt](LineText &items) {
    const std::string &var = var_of(*opt);
    enum_constant_fragment constant;
    constant.first = true;
    for (const std::string &value : *opt->accepted_values) {
      const std::string name = from_value_to_enum(var, value);
      constant.name = name;
      constant.write(items);
      constant.first = false;
    }
  };
  enum_decl_fragment decl;
  decl.constants = TemplateSection::of(constants);
  for (const quorrel_option *enum_option : in.plan.subsets.enums) {
    if (!enum_option->accepted_values)
      QUORREL_BUG();
    if (first)
      out.line_feed();
    first = false;
    opt = enum_option;
    decl.var_name = var_of(*opt);
    decl.write(out);
  }
}

void generate_option_arg(LineText &out, const SectionInput &in) {
  // Each value is looked at once for a line feed, not at every use; the
  // names and types hold none.
  PlainValues field_out{out, false};
  const std::string empty;
  std::string desc_scratch, default_scratch;
  for (const auto &opt : in.options) {
    if (!is_valid_arg_type(opt->arg_type))
      QUORREL_BUG();
    const std::string &desc = comment_safe(opt->description ? *opt->description : empty, desc_scratch);
    const bool has_default = opt->has_default && opt->default_value;
    const std::string &default_value =
        has_default ? comment_safe(*opt->default_value, default_scratch) : empty;
    const char *type = arg_types[opt->arg_type] ? arg_types[opt->arg_type] : "";
    option_arg_fragment field;
    field.var_name = var_of(*opt);
    field.desc = desc;
    field.default_value = default_value;
    field.type = type;
    field.is_flag = opt->arg_type == ARG_FLAG;
    field.has_arg = opt->arg_type != ARG_NO;
    field.is_enum = opt->arg_type == ARG_ENUM;
    field.is_long_long = opt->arg_type == ARG_LONGLONG;
    field.multiple = opt->multiple;
    field.has_default = has_default;
    field.flag_default_on = field.is_flag && opt->flag_state != 0;
    field_out.plain = !has_line_feed(desc.data(), desc.size()) &&
                      !has_line_feed(default_value.data(), default_value.size()) &&
                      !has_line_feed(field.var_name.data(), field.var_name.size());
    field.write(field_out);
  }
}

void generate_option_given(LineText &out, const SectionInput &in) {
  given_field_fragment given;
  for (const auto &opt : in.options) {
    if (!is_valid_arg_type(opt->arg_type))
      QUORREL_BUG();
    const std::string long_name = long_name_comment(*opt);
    given.var_name = var_of(*opt);
    given.long_name = long_name;
    given.group_update = opt->multiple && opt->group_name;
    given.write(out);
  }
}

void generate_group_counters(LineText &out, const SectionInput &in) {
  write_name_lines<group_counter_fragment>(in.groups, "group", out);
}

void generate_mode_counters(LineText &out, const SectionInput &in) {
  write_name_lines<group_counter_fragment>(in.modes, "mode", out);
}

void generate_option_values_decl(LineText &out, const SectionInput &in) {
  option_values_decl_fragment decl;
  decl.parser_name = in.plan.parser_name;
  bool any = false;
  for (const auto &opt : in.options) {
    if (!opt->accepted_values)
      continue;
    const std::string long_name = long_name_comment(*opt);
    decl.var_name = var_of(*opt);
    decl.long_name = long_name;
    decl.write(out);
    any = true;
  }
  if (any)
    out.line_feed();
}

void generate_option_values(LineText &out, const SectionInput &in) {
  const AcceptedValues *accepted = nullptr;
  // Each value becomes a literal of its own, whatever quotes or line
  // breaks it holds.
  const auto values = [&accepted](LineText &items) {
    option_value_item_fragment item;
    item.first = true;
    for (const std::string &value : *accepted) {
      const std::string contents = c_string_safe(value);
      item.value = contents;
      item.write(items);
      item.first = false;
    }
  };
  option_values_fragment array;
  array.parser_name = in.plan.parser_name;
  array.values = TemplateSection::of(values);
  bool any = false;
  for (const auto &opt : in.options) {
    if (!opt->accepted_values)
      continue;
    accepted = &*opt->accepted_values;
    const std::string long_name = long_name_comment(*opt);
    array.var_name = var_of(*opt);
    array.long_name = long_name;
    array.write(out);
    any = true;
  }
  if (any)
    out.line_feed();
}
