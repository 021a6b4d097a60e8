/*
 * Renders the switch cases of the generated parser, each from a static template built at its first
 * use. Ordinary options go through a FragmentCache and bind texts the caller keeps alive; the help
 * and version cases hold their own strings and render a CompiledTemplate directly.
 */
#include "gen/option_case_fragments.h"

#include "gen/fragment_cache.h"
#include "gen/template_engine.h"
#include "skels.h"

// type_constant, short_option and final_instructions are dereferenced here to derive flags, so an
// absent text must be an empty string or a placeholder, not null. An option without a letter comes
// with short_option "-" and has_short_option false, which leaves question_mark false too.
void generic_option_gen_class::generate_generic_option(std::ostream &stream, unsigned indent) const {
  static FragmentCache tpl("generic_option", skel_generic_option);
  tpl.render({{"type_constant", type_constant},
              {"default_text", default_text},
              {"final_instructions", final_instructions},
              {"else_prefix", else_prefix},
              {"group_or_mode", group_or_mode},
              {"long_option", long_option},
              {"option_comment", option_comment},
              {"option_var_name", option_var_name},
              {"possible_values", possible_values},
              {"short_option", short_option}},
             {{"has_short_option", has_short_option},
              {"multiple", multiple},
              {"in_group", in_group},
              {"in_mode", in_mode},
              {"has_arg", has_arg},
              // A flag is toggled, never freed, and has no original text.
              {"is_flag", *type_constant == "ARG_FLAG"},
              // getopt_long also answers '?' for an option it does not know.
              {"question_mark", *short_option == "?"},
              {"has_final_instructions", !final_instructions->empty()}},
             stream, indent);
}

// Here an empty short_option itself means no letter, and has_short_option is derived from it; the
// "-" placeholder of the generic case would count as a letter.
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
