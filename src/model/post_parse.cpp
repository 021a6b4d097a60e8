/*
 * Per-option steps that each change or judge one record; the dependency check also searches the
 * whole list, so every option must already be in it.
 */
#include "model/post_parse.h"

#include "lang/yyerror.h"
#include "model/description.h"
#include "model/name_utils.h"

void set_default_required_property(quorrel_option &opt, bool default_optional) {
  if (!opt.required_explicit)
    opt.required = default_optional ? 0 : 1;
}

bool check_dependency(const Description &description, const quorrel_option &opt) {
  if (!opt.dependon)
    return true;
  // Tested before the lookup, which would find the option itself and accept it.
  if (*opt.dependon == *opt.long_name) {
    yyerror(opt, "option depends on itself");
    return false;
  }
  const quorrel_option *target = description.options.find_long(*opt.dependon);
  // Automatic options are already listed by now, so finding the name is not enough.
  if (!target || target->automatic) {
    yyerror(opt, "option depends on undefined option");
    return false;
  }
  return true;
}

void set_var_name(quorrel_option &opt) { opt.var_name = c_identifier(*opt.long_name); }
