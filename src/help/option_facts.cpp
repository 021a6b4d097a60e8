/*
 * Derives an option's argument facts from its arg_type, so that usage lines and help lines agree
 * on them.
 */
#include "help/option_facts.h"

bool takes_argument(const quorrel_option &opt) {
  return opt.arg_type != ARG_NO && opt.arg_type != ARG_FLAG;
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
  // A flag fails takes_argument, so its default comes from flag_state, not default_value.
  if (opt.arg_type == ARG_FLAG)
    return std::string(opt.flag_state ? "on" : "off");
  return std::nullopt;
}
