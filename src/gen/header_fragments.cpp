#include "gen/header_fragments.h"

#include "gen/template_engine.h"
#include "model/name_utils.h"
#include "skels.h"

void option_arg_gen_class::generate_option_arg(std::ostream &stream, unsigned indent) const {
  static const CompiledTemplate tpl("option_arg", skel_option_arg);
  tpl.render(TemplateBindings()
                 .var("var_name", var_name)
                 .var("desc", desc)
                 .var("default_value", default_value)
                 .var("type", type)
                 .var("text_type", text_type)
                 .var("long_type", long_type)
                 .flag("flag_default_on", flag_default_on)
                 .flag("is_flag", is_flag)
                 .flag("has_arg", has_arg)
                 .flag("has_default", has_default)
                 .flag("is_enum", is_enum)
                 .flag("is_long_long", is_long_long)
                 .flag("multiple", multiple),
             stream, indent);
}

void given_field_gen_class::generate_given_field(std::ostream &stream, unsigned indent) const {
  static const CompiledTemplate tpl("given_field", skel_given_field);
  tpl.render(TemplateBindings()
                 .var("var_name", var_name)
                 .var("long_name", long_name)
                 .flag("group_update", group_update),
             stream, indent);
}

void enum_decl_gen_class::generate_enum_decl(std::ostream &stream, unsigned indent) const {
  static const CompiledTemplate tpl("enum_decl", skel_enum_decl);
  tpl.render(TemplateBindings().var("var_name", var_name).var("constants", constants), stream, indent);
}

void group_counter_gen_class::generate_group_counter(std::ostream &stream, unsigned indent) const {
  static const CompiledTemplate tpl("group_counter", skel_group_counter);
  tpl.render(TemplateBindings().var("name", name).var("kind", kind), stream, indent);
}

std::string from_value_to_enum(const std::string &var_name, const std::string &value) {
  return enum_constant(var_name, value);
}
