#include "model/post_parse.h"

#include "lang/yyerror.h"
#include "model/globals.h"
#include "model/name_utils.h"

void set_default_required_properties() {
  for (const auto &opt : quorrel_options)
    if (!opt->required_explicit)
      opt->required = default_to_optional ? 0 : 1;
}

bool check_dependencies() {
  bool sound = true;
  for (const auto &opt : quorrel_options) {
    if (!opt->dependon)
      continue;
    if (*opt->dependon == *opt->long_name) {
      yyerror(*opt, "option depends on itself");
      sound = false;
    } else if (!quorrel_options.find_long(*opt->dependon)) {
      yyerror(*opt, "option depends on undefined option");
      sound = false;
    }
  }
  return sound;
}

int canonize_vars() {
  // Made in the record's own string: no temporary copy per option.
  for (const auto &opt : quorrel_options)
    make_c_identifier(opt->var_name.emplace(*opt->long_name));
  return 0;
}
