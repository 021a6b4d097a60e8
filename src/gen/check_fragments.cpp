/*
 * Copies the values of each check into a template fragment and writes that to the caller's
 * LineText. Nothing is escaped or tested on the way, and the objects are left unchanged, so a
 * caller that reuses one must replace every field that differs for the next check.
 */
#include "gen/check_fragments.h"

#include "gen/line_text.h"
#include "skel_fragments.h"

// Each fragment is written into the file's writer; its last line is left as
// the template leaves it.

void group_option_gen_class::generate_group_option(LineText &out) const {
  group_option_fragment check;
  // The condition and the wording are independent strings, so the caller has to pair them, as ">
  // 1" with "At most one".
  check.condition = condition;
  check.group_label = group_label;
  check.group_var_name = group_var_name;
  check.how_many = how_many;
  check.program_name = program_name;
  check.write(out);
}

void reset_group_gen_class::generate_reset_group(LineText &out) const {
  reset_group_fragment reset;
  reset.struct_name = struct_name;
  reset.body = body;
  reset.group_var_name = group_var_name;
  reset.write(out);
}

void check_modes_gen_class::generate_check_modes(LineText &out) const {
  check_modes_fragment check;
  // The size must count the closing -1 of the fill: two options take m_given[0] and m_given[1],
  // the end mark m_given[2], so the size is 3.
  check.given_size_1 = given_size_1;
  check.given_fill_1 = given_fill_1;
  check.mode_1 = mode_1;
  check.desc_list_1 = desc_list_1;
  check.given_size_2 = given_size_2;
  check.given_fill_2 = given_fill_2;
  check.mode_2 = mode_2;
  check.desc_list_2 = desc_list_2;
  check.write(out);
}

void required_option_gen_class::generate_required_option(LineText &out) const {
  required_option_fragment check;
  check.check_range = check_range;
  check.mode_condition = mode_condition;
  check.option_descr = option_descr;
  check.option_var_name = option_var_name;
  check.program_name = program_name;
  check.write(out);
}

void dependant_option_gen_class::generate_dependant_option(LineText &out) const {
  dependant_option_fragment check;
  check.dep_var_name = dep_var_name;
  check.dep_long_name = dep_long_name;
  check.option_descr = option_descr;
  check.option_var_name = option_var_name;
  check.program_name = program_name;
  check.write(out);
}
