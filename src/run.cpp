#include "run.h"

#include <cstdio>
#include <string>

#include "cmdline.h"
#include "docs/completion_scripts.h"
#include "gen/generate_parser.h"
#include "gen/literal_limits.h"
#include "help/help_facts.h"
#include "heap_setup.h"
#include "lang/frontend.h"
#include "model/description.h"
#include "model_completion.h"
#include "notices.h"
#include "option_spellings.h"
#include "output_names.h"
#include "show_modes.h"
#include "standard_output.h"

namespace {

// Releases the tool's options on every way out of the run. The parse
// initialises them; zeroed, they are safe to free before.
struct RunResources {
  quorrel_args_info args_info{};
  ~RunResources() { cmdline_parser_free(&args_info); }
};

// Answers --help, --detailed-help and --version; true when one was given.
bool answer_informational_options(const quorrel_args_info &args_info) {
  if (args_info.help_given) {
    cmdline_parser_print_help();
    print_reportbugs();
  } else if (args_info.detailed_help_given) {
    cmdline_parser_print_detailed_help();
    print_reportbugs();
  } else if (args_info.version_given) {
    cmdline_parser_print_version();
    print_copyright();
  } else {
    return false;
  }
  return true;
}

// Tool options written in the description's args statement count as if they
// had been given on the command line, and win over it.
bool apply_args_statement(const Description &description, quorrel_args_info &args_info) {
  if (!description.args)
    return true;
  cmdline_parser_params params;
  cmdline_parser_params_init(&params);
  params.override = 1;
  params.initialize = 0;
  params.check_required = 0;
  const std::string args_text = with_known_spellings(*description.args);
  if (cmdline_parser_string_ext(args_text.c_str(), &args_info, "quorrel", &params) != 0) {
    std::fprintf(stderr, "Error in the args specification of the input_file.\n");
    return false;
  }
  return true;
}

// Every word of the command line followed by a blank, then the args text.
std::string recorded_command_line(const Description &description, int argc, char **argv) {
  std::string line;
  for (int i = 0; i < argc; ++i) {
    line += argv[i];
    line += ' ';
  }
  if (description.args)
    line += *description.args;
  return line;
}

std::string value_or_empty(unsigned given, const char *value) {
  return given && value ? value : "";
}

// The settings of the run, from the command line merged with the args
// statement.
Settings tool_settings(const quorrel_args_info &a, bool no_options,
                       const std::string &command_line) {
  Settings s;
  s.function_name = a.func_name_arg;
  s.struct_name = a.arg_struct_name_arg;
  if (a.unamed_opts_given)
    s.unnamed_options = std::string(a.unamed_opts_arg);
  s.file_name = a.file_name_arg;
  s.header_extension = a.header_extension_arg;
  s.c_extension = a.c_extension_arg;
  s.long_help = a.long_help_given;
  s.no_handle_help = a.no_handle_help_given;
  s.no_help = a.no_help_given;
  s.no_handle_version = a.no_handle_version_given;
  s.no_version = a.no_version_given;
  s.no_handle_error = a.no_handle_error_given;
  s.strict_hidden = a.strict_hidden_given;
  s.conf_parser = a.conf_parser_given;
  s.string_parser = a.string_parser_given;
  s.gen_version = a.gen_version_flag;
  s.include_getopt = a.include_getopt_given;
  s.default_optional = a.default_optional_given;
  s.no_options = no_options;
  s.command_line = command_line;
  s.output_dir = value_or_empty(a.output_dir_given, a.output_dir_arg);
  s.header_output_dir = value_or_empty(a.header_output_dir_given, a.header_output_dir_arg);
  s.src_output_dir = value_or_empty(a.src_output_dir_given, a.src_output_dir_arg);
  s.show_required = value_or_empty(a.show_required_given, a.show_required_arg);
  if (a.man_include_given)
    s.man_include = std::string(a.man_include_arg);
  return s;
}

// What the run's output reads of the help facts.
HelpNeeds help_needs(const quorrel_args_info &a, const Settings &settings) {
  HelpNeeds needs;
  if (a.show_version_given)
    return needs;
  // The list each help shows: hidden options with details or the full help.
  auto asked = [&settings](bool include_hidden, bool include_details) {
    return HelpNeeds::List{
        help_shows_hidden(settings.strict_hidden, include_hidden, include_details),
        include_details};
  };
  if (a.show_help_given || a.show_full_help_given || a.show_detailed_help_given) {
    needs.lists = {asked(a.show_full_help_given, a.show_detailed_help_given)};
  } else if (a.show_man_given) {
    needs.lists = {{false, true}};
    needs.members = true;
  } else if (a.show_completion_given) {
    needs.lists = {{false, false}};
  } else {
    // The help arrays: the help, the full help, the detailed help.
    needs.lists = {asked(false, false), asked(true, false), asked(true, true)};
  }
  return needs;
}

}  // namespace

int quorrel_run(int argc, char **argv, StandardOutput &out, Description &description) {
  RunResources resources;
  quorrel_args_info &args_info = resources.args_info;

  SpelledCommandLine spelled(argc, argv);
  if (cmdline_parser(spelled.argc(), spelled.argv(), &args_info) != 0) {
    std::fprintf(stderr, "Run quorrel --help to see the list of options.\n");
    return 1;
  }
  if (answer_informational_options(args_info))
    return out.finish() ? 0 : 1;

  if (args_info.input_given) {
    description.input_filename = std::string(args_info.input_arg);
    if (!std::freopen(args_info.input_arg, "r", stdin)) {
      std::fprintf(stderr, "Error opening input file: %s\n", args_info.input_arg);
      return 1;
    }
  }

  const long input_size = input_file_size(stdin);
  prepare_heap_for_input(input_size);
  // An option takes some 100 bytes of a description or more: room for one
  // in every 96 bytes of the file spares the name index most of its growth.
  description.options.reserve(static_cast<std::size_t>(input_size) / 96);
  ParseContext context;
  context.no_help = args_info.no_help_given;
  context.no_version = args_info.no_version_given;
  if (quorrel_parse_stream(stdin, context, description) != 0)
    return 1;

  const bool no_options = description.options.empty();

  if (!apply_args_statement(description, args_info))
    return 1;

  const Settings settings =
      tool_settings(args_info, no_options, recorded_command_line(description, argc, argv));
  if (!complete_model(description, settings))
    return 1;

  if (args_info.set_package_given)
    description.package = std::string(args_info.set_package_arg);
  if (args_info.set_version_given)
    description.version = std::string(args_info.set_version_arg);

  const bool show_any_help =
      args_info.show_help_given || args_info.show_full_help_given || args_info.show_detailed_help_given;
  if (args_info.show_completion_given && !completion_shell_known(args_info.show_completion_arg)) {
    std::fprintf(stderr,
                 "quorrel: unknown shell \"%s\" for --show-completion; it writes scripts for "
                 "bash, zsh and fish\n",
                 args_info.show_completion_arg);
    return 1;
  }
  if (show_any_help || args_info.show_version_given || args_info.show_man_given ||
      args_info.show_completion_given) {
    if (!description.package) {
      std::fprintf(stderr, "package not defined; please specify it with --set-package\n");
      return 1;
    }
    if (!description.version) {
      std::fprintf(stderr, "version not defined; please specify it with --set-version\n");
      return 1;
    }
  }

  const HelpFacts help = help_facts(description, settings, help_needs(args_info, settings));
  if (!check_literal_lengths(description, help))
    return 1;

  if (args_info.show_version_given) {
    show_version(out, description);
  } else if (show_any_help) {
    show_help(out, description, help, args_info.show_full_help_given,
              args_info.show_detailed_help_given);
  } else if (args_info.show_man_given) {
    if (show_man(out, description, help, settings) != 0)
      return 1;
  } else if (args_info.show_completion_given) {
    show_completion(out, description, args_info.show_completion_arg, settings, help);
  } else {
    if (!output_names_valid(settings))
      return 1;
    return generate_parser(description, settings, help) != 0 ? 1 : 0;
  }
  // A show mode succeeds only when all it printed was written.
  return out.finish() ? 0 : 1;
}
