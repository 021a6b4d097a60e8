// The sections for options given several times: the temporary list of each
// one in the parse function, the move of the lists into the structure's
// arrays after the scan, and the addition of this parse's counts.
//
// An option without argument has no list and no arrays: only its count
// moves.
#include <string>

#include "gen/multiple_sections.h"
#include "gen/generation_plan.h"
#include "gen/line_text.h"
#include "gen/default_constant.h"
#include "gen/option_facts.h"
#include "gen/option_subsets.h"
#include "gen/header_fragments.h"
#include "gen/internal_error.h"
#include "gen/safe_text.h"
#include "skel_fragments.h"

namespace {

bool has_default(const quorrel_option &opt) { return opt.has_default && opt.default_value; }

// The default as the literal contents of a string, an enum constant or a
// number; nothing without one.
std::string default_value(const quorrel_option &opt) {
  if (!has_default(opt))
    return std::string();
  if (opt.arg_type == ARG_STRING)
    return c_string_safe(*opt.default_value);
  if (opt.arg_type == ARG_ENUM)
    return from_value_to_enum(var_of(opt), *opt.default_value);
  // A number, checked when the option was defined.
  return numeric_default_constant(*opt.default_value, opt.arg_type);
}

}  // namespace

void generate_list_def(LineText &out, const SectionInput &in) {
  multiple_opt_list_fragment list;
  for (const quorrel_option *opt : in.plan.subsets.listed) {
    list.option_var_name = var_of(*opt);
    list.write(out);
    out.line_feed();
  }
}

void generate_multiple_fill_array(LineText &out, const SectionInput &in) {
  multiple_fill_array_fragment fill;
  for (const quorrel_option *opt : in.plan.subsets.listed) {
    if (!is_valid_arg_type(opt->arg_type) || !arg_types_names[opt->arg_type])
      QUORREL_BUG();
    const std::string value = default_value(*opt);
    const std::string_view member = arg_types_names[opt->arg_type];
    fill.type_constant = arg_type_constants[opt->arg_type];
    fill.default_value = value;
    fill.has_default = has_default(*opt);
    fill.option_var_name = var_of(*opt);
    fill.value_member = member;
    // A string default goes to the union's const member.
    fill.string_default = member == "string";
    fill.write(out);
    out.line_feed();
  }
}

void generate_update_multiple_given(LineText &out, const SectionInput &in) {
  if (!in.plan.multiple_options)
    return;
  // The counts move after the arrays: the move reads the earlier count.
  update_given_fragment update;
  for (const quorrel_option *opt : in.plan.subsets.multiple) {
    update.option_var_name = var_of(*opt);
    update.write(out);
  }
}
