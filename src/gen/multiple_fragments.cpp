#include "gen/multiple_fragments.h"

#include "gen/line_text.h"
#include "skel_fragments.h"

void multiple_opt_list_gen_class::generate_multiple_opt_list(LineText &out) const {
  multiple_opt_list_fragment list;
  list.option_var_name = option_var_name;
  list.write(out);
}

void multiple_fill_array_gen_class::generate_multiple_fill_array(LineText &out) const {
  multiple_fill_array_fragment fill;
  fill.type_constant = type_constant;
  fill.default_value = default_value;
  fill.option_var_name = option_var_name;
  fill.value_member = value_member;
  fill.has_default = has_default;
  // A string default goes to the union's const member.
  fill.string_default = value_member == "string";
  fill.write(out);
}

void update_given_gen_class::generate_update_given(LineText &out) const {
  update_given_fragment update;
  update.option_var_name = option_var_name;
  update.write(out);
}
