#include "gen/check_fragments.h"

#include "gen/template_engine.h"
#include "skels.h"

void group_option_gen_class::generate_group_option(std::ostream &stream, unsigned indent) const {
  static const CompiledTemplate tpl("group_option", skel_group_option);
  tpl.render(TemplateBindings()
                 .var("condition", condition)
                 .var("group_label", group_label)
                 .var("group_var_name", group_var_name)
                 .var("how_many", how_many)
                 .var("program_name", program_name),
             stream, indent);
}

void reset_group_gen_class::generate_reset_group(std::ostream &stream, unsigned indent) const {
  static const CompiledTemplate tpl("reset_group", skel_reset_group);
  tpl.render(TemplateBindings()
                 .var("struct_name", struct_name)
                 .var("body", body)
                 .var("group_var_name", group_var_name),
             stream, indent);
}

void check_modes_gen_class::generate_check_modes(std::ostream &stream, unsigned indent) const {
  static const CompiledTemplate tpl("check_modes", skel_check_modes);
  tpl.render(TemplateBindings()
                 .var("given_list_1", given_list_1)
                 .var("mode_1", mode_1)
                 .var("desc_list_1", desc_list_1)
                 .var("given_list_2", given_list_2)
                 .var("mode_2", mode_2)
                 .var("desc_list_2", desc_list_2),
             stream, indent);
}

void required_option_gen_class::generate_required_option(std::ostream &stream, unsigned indent) const {
  static const CompiledTemplate tpl("required_option", skel_required_option);
  tpl.render(TemplateBindings()
                 .flag("check_range", check_range)
                 .var("mode_condition", mode_condition)
                 .var("option_descr", option_descr)
                 .var("option_var_name", option_var_name)
                 .var("program_name", program_name),
             stream, indent);
}

void dependant_option_gen_class::generate_dependant_option(std::ostream &stream, unsigned indent) const {
  static const CompiledTemplate tpl("dependant_option", skel_dependant_option);
  tpl.render(TemplateBindings()
                 .var("dep_var_name", dep_var_name)
                 .var("dep_long_name", dep_long_name)
                 .var("option_descr", option_descr)
                 .var("option_var_name", option_var_name)
                 .var("program_name", program_name),
             stream, indent);
}
