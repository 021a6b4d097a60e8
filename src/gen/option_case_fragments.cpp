#include "gen/option_case_fragments.h"

#include "gen/template_engine.h"
#include "skels.h"

void generic_option_gen_class::generate_generic_option(std::ostream &stream, unsigned indent) const {
  static const CompiledTemplate tpl("generic_option", skel_generic_option);
  tpl.render(TemplateBindings()
                 .var("type_constant", type_constant)
                 .var("default_text", default_text)
                 .var("final_instructions", final_instructions)
                 .var("else_prefix", else_prefix)
                 .var("group_or_mode", group_or_mode)
                 .flag("has_short_option", has_short_option)
                 .var("long_option", long_option)
                 .flag("multiple", multiple)
                 .var("option_comment", option_comment)
                 .flag("in_group", in_group)
                 .flag("in_mode", in_mode)
                 .flag("has_arg", has_arg)
                 .var("option_var_name", option_var_name)
                 .var("possible_values", possible_values)
                 .var("short_option", short_option)
                 // A flag is toggled, never freed, and has no original text.
                 .flag("is_flag", type_constant == "ARG_FLAG")
                 // getopt_long also answers '?' for an option it does not know.
                 .flag("question_mark", short_option == "?")
                 .flag("has_final_instructions", !final_instructions.empty()),
             stream, indent);
}

void handle_help_gen_class::generate_handle_help(std::ostream &stream, unsigned indent) const {
  static const CompiledTemplate tpl("handle_help", skel_handle_help);
  tpl.render(TemplateBindings()
                 .var("parser_name", parser_name)
                 .flag("detailed_help", detailed_help)
                 .flag("full_help", full_help)
                 .var("short_option", short_option)
                 .flag("has_short_option", !short_option.empty()),
             stream, indent);
}

void handle_version_gen_class::generate_handle_version(std::ostream &stream, unsigned indent) const {
  static const CompiledTemplate tpl("handle_version", skel_handle_version);
  tpl.render(TemplateBindings()
                 .var("parser_name", parser_name)
                 .var("short_option", short_option)
                 .flag("has_short_option", !short_option.empty()),
             stream, indent);
}
