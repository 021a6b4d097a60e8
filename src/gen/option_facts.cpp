/*
 * Turns option fields into the identifiers and constants of generated C; a missing name or invalid
 * type reaches QUORREL_BUG.
 */
#include "gen/option_facts.h"

#include "gen/internal_error.h"

const std::string &var_of(const quorrel_option &opt) {
  if (!opt.var_name)
    QUORREL_BUG();
  return *opt.var_name;
}

const char *type_constant_of(const quorrel_option &opt) {
  if (!is_valid_arg_type(opt.arg_type))
    QUORREL_BUG();
  return arg_type_constants[opt.arg_type];
}

std::string values_array_name(const std::string &parser, const quorrel_option &opt) {
  // Parser "p" and variable "x" give "p_x_values"; without accepted values, var_of is not called.
  return opt.accepted_values ? parser + "_" + var_of(opt) + "_values" : "0";
}
