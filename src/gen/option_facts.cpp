#include "gen/option_facts.h"

#include "gen/internal_error.h"

const std::string &var_of(const quorrel_option &opt) {
  if (!opt.var_name)
    QUORREL_BUG();
  return *opt.var_name;
}

bool takes_argument(const quorrel_option &opt) {
  return opt.arg_type != ARG_NO && opt.arg_type != ARG_FLAG;
}

const char *type_constant_of(const quorrel_option &opt) {
  if (!is_valid_arg_type(opt.arg_type))
    QUORREL_BUG();
  return arg_type_constants[opt.arg_type];
}

std::string values_array_name(const std::string &parser, const quorrel_option &opt) {
  return opt.accepted_values ? parser + "_" + var_of(opt) + "_values" : "0";
}

std::string help_type_text(const quorrel_option &opt) {
  if (opt.typestr)
    return *opt.typestr;
  const char *name = arg_names[opt.arg_type];
  return name ? name : "";
}

std::optional<std::string> help_default_text(const quorrel_option &opt) {
  if (takes_argument(opt) && opt.default_value)
    return "`" + *opt.default_value + "'";
  if (opt.arg_type == ARG_FLAG)
    return std::string(opt.flag_state ? "on" : "off");
  return std::nullopt;
}
