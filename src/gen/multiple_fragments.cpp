/*
 * Each method renders one skeleton with the members its caller has filled in. The template is a
 * function-local static, set up at the first call and shared by all objects of the class, so only
 * the bindings differ between calls.
 */
#include "gen/multiple_fragments.h"

#include "gen/fragment_cache.h"
#include "skels.h"

void multiple_opt_list_gen_class::generate_multiple_opt_list(std::ostream &stream,
                                                             unsigned indent) const {
  static FragmentCache tpl("multiple_opt_list", skel_multiple_opt_list);
  tpl.render({{"option_var_name", &option_var_name}}, {}, stream, indent);
}

// has_default is bound apart from default_text because "0" is both a real default and the text
// used without one. string_default needs value_member to be exactly "string"; "string_arg" would
// not match.
void multiple_fill_array_gen_class::generate_multiple_fill_array(std::ostream &stream,
                                                                 unsigned indent) const {
  static FragmentCache tpl("multiple_fill_array", skel_multiple_fill_array);
  // A string default goes to the union's const member.
  tpl.render({{"type_constant", &type_constant},
              {"default_text", &default_text},
              {"option_var_name", &option_var_name},
              {"value_member", &value_member}},
             {{"has_default", has_default}, {"string_default", value_member == "string"}}, stream,
             indent);
}

void update_given_gen_class::generate_update_given(std::ostream &stream, unsigned indent) const {
  static FragmentCache tpl("update_given", skel_update_given);
  tpl.render({{"option_var_name", &option_var_name}}, {}, stream, indent);
}
