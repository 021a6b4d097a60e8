#include "gen/multiple_fragments.h"

#include "gen/template_engine.h"
#include "skels.h"

void multiple_opt_list_gen_class::generate_multiple_opt_list(std::ostream &stream,
                                                             unsigned indent) const {
  static const CompiledTemplate tpl("multiple_opt_list", skel_multiple_opt_list);
  tpl.render(TemplateBindings().var("option_var_name", option_var_name), stream, indent);
}

void multiple_fill_array_gen_class::generate_multiple_fill_array(std::ostream &stream,
                                                                 unsigned indent) const {
  static const CompiledTemplate tpl("multiple_fill_array", skel_multiple_fill_array);
  // A string default goes to the union's const member.
  tpl.render(TemplateBindings()
                 .var("type_constant", type_constant)
                 .var("default_text", default_text)
                 .var("option_var_name", option_var_name)
                 .var("value_member", value_member)
                 .flag("has_default", has_default)
                 .flag("string_default", value_member == "string"),
             stream, indent);
}

void update_given_gen_class::generate_update_given(std::ostream &stream, unsigned indent) const {
  static const CompiledTemplate tpl("update_given", skel_update_given);
  tpl.render(TemplateBindings().var("option_var_name", option_var_name), stream, indent);
}
