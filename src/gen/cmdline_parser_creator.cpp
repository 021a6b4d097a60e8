/*
 * Derives the settings of the header and source templates from the run's settings, the help facts
 * and the global option list, then drives the writing of both files. The constructor does the
 * derivation once, so the option list must be complete before it runs and stay unchanged until the
 * files are written. One OutputFiles object carries both files through generate, which commits
 * them together at the end.
 */
#include "gen/cmdline_parser_creator.h"
#include "gen/internal_error.h"

#include <cctype>
#include <cstdio>

#include "fileutils.h"
#include "output_files.h"
#include "gen/long_option_vals.h"
#include "gen/mode_option_map.h"
#include "gen/mode_options.h"
#include "gen/option_predicates.h"
#include "gen/option_subsets.h"
#include "gen/safe_text.h"
#include "model/globals.h"
#include "model/name_utils.h"

namespace {

const char *const GENERATOR_VERSION = "version 2.22.6";

// A package text as a macro value: the quoted text, or the bare word the
// build system may define instead.
std::string macro_value(const std::optional<std::string> &text, const char *fallback) {
  // The result is C source, quotes included: a package foo gives "foo" in quotes, an absent one
  // the bare word PACKAGE. A text that is present but empty still counts as set.
  return text ? "\"" + c_string_safe(*text) + "\"" : fallback;
}

}  // namespace

// The two file names are built from the member `settings`, not the parameter, so the class must
// keep declaring `settings` before them. `help` is only a reference: the facts must outlive this
// object.
CmdlineParserCreator::CmdlineParserCreator(const Settings &run_settings,
                                           const HelpFacts &help_facts)
    : settings(run_settings),
      help(help_facts),
      header_filename(create_filename(settings.file_name, settings.header_extension)),
      c_filename(create_filename(settings.file_name, settings.c_extension)) {
  const std::string parser = canonize_names(settings.function_name);
  const std::string struct_name = c_identifier(settings.struct_name);
  const std::string upper = to_upper(parser);
  const std::string version_text = settings.gen_version ? GENERATOR_VERSION : "";
  const std::string package_value = macro_value(quorrel_package, "PACKAGE");
  const std::string version_value = macro_value(quorrel_version, "VERSION");

  // Both base classes have a member of this name, so it must be qualified; each template gets its
  // own copy of the shared settings.
  header_gen_class::args_info = struct_name;
  header_gen_class::parser_name = parser;
  header_gen_class::header_file_name = strip_path(settings.file_name);
  header_gen_class::header_file_ext = settings.header_extension;
  header_gen_class::generator_version = version_text;
  // The path goes first, so that no directory enters the guard. A file name 2opts gives 2OPTS here
  // and QUORREL_2OPTS after the digit test.
  ifndefname = canonize_names(to_upper(strip_path(settings.file_name)));
  // A macro's name cannot begin with a digit: such a guard gets a prefix.
  if (!ifndefname.empty() && std::isdigit(static_cast<unsigned char>(ifndefname[0])))
    ifndefname.insert(0, "QUORREL_");
  header_gen_class::package_var_name = upper + "_PACKAGE";
  package_var_val = package_value;
  header_gen_class::version_var_name = upper + "_VERSION";
  version_var_val = version_value;
  header_gen_class::generate_config_parser = settings.conf_parser;
  header_gen_class::generate_string_parser = settings.string_parser;

  c_source_gen_class::args_info = struct_name;
  c_source_gen_class::parser_name = parser;
  c_source_gen_class::package_var_name = upper + "_PACKAGE";
  c_source_gen_class::version_var_name = upper + "_VERSION";
  // Keeps the directory part that the header's copy drops: for out/cmd the header template gets
  // cmd, this one out/cmd.
  c_source_gen_class::header_file_name = settings.file_name;
  c_source_gen_class::header_file_ext = settings.header_extension;
  command_line = settings.command_line;
  c_source_gen_class::generator_version = version_text;

  handle_error = !settings.no_handle_error;

  c_source_gen_class::generate_config_parser = settings.conf_parser;
  c_source_gen_class::generate_string_parser = settings.string_parser;
  cmd_list = settings.conf_parser || settings.string_parser;
  include_getopt = settings.include_getopt;
  handle_unamed = settings.unnamed_options.has_value();
  handle_unnamed = handle_unamed;
  // The setting takes effect only while neither the automatic help nor the automatic version
  // option is turned off.
  no_options = settings.no_options && !settings.no_handle_help && !settings.no_handle_version;
  update_arg_used = calls_update_arg();
  no_package = !quorrel_package;

  // Without the :: the name would find the bool member being assigned, not the function.
  has_values = ::has_values();
  multiple_options = has_multiple_options();
  multiple_options_with_type = has_multiple_options_with_type();
  multiple_options_with_default = has_multiple_options_with_default();
  multiple_options_string = has_multiple_options_string();
  multiple_options_all_string = has_multiple_options_all_string();
  has_typed_options = has_options_with_type();
  has_modes = has_options_with_mode();
  // Multiple options count even when none is required, because their number of occurrences is
  // checked too.
  check_required_options = has_required() || has_dependencies() || multiple_options;
  own_long_vals = own_long_option_vals(quorrel_options);
  // An option with the letter '?' takes the place of the fixed case '?'.
  for (const auto &opt : quorrel_options)
    if (opt->short_name == '?')
      handle_question_mark = false;
  // Under strict_hidden this stays false even when hidden options exist, and full_help, copied
  // from it below, stays false with it.
  has_hidden = !settings.strict_hidden && has_hidden_options();
  has_details = has_options_with_details(settings.strict_hidden);

  strdup_needed = handle_unamed || settings.conf_parser || settings.string_parser ||
                  !quorrel_options.empty();

  purpose = help.purpose;
  description = help.description;
  versiontext = help.versiontext;

  full_help = has_hidden;
  detailed_help = has_details;

  set_has_arg_types();
}

CmdlineParserCreator::~CmdlineParserCreator() {
  // These maps are reached through free functions and do not belong to this object, so another
  // creator still in use would lose them as well.
  clear_mode_opt_map();
  clear_mode_option_map();
}

void CmdlineParserCreator::set_has_arg_types() {
  // The position in this table is the arg_type value, so its order must follow the type constants:
  // type 2 sets has_arg_string. The null at 0 marks a type without a flag, which both loops skip.
  bool *flags[ARG_TYPE_COUNT] = {nullptr,         &has_arg_flag,       &has_arg_string,
                                 &has_arg_int,    &has_arg_short,      &has_arg_long,
                                 &has_arg_float,  &has_arg_double,     &has_arg_longdouble,
                                 &has_arg_longlong, &has_arg_enum};
  // Clearing first makes a repeated call reflect the current options alone.
  for (bool *flag : flags)
    if (flag)
      *flag = false;
  for (const auto &opt : quorrel_options) {
    // Must precede the lookup, as an invalid type would index outside the table.
    if (!is_valid_arg_type(opt->arg_type))
      QUORREL_BUG();
    if (flags[opt->arg_type])
      *flags[opt->arg_type] = true;
  }
}

const OptionSubsets &CmdlineParserCreator::option_subsets() {
  // Built on the first call and kept, so options changed later would not be seen.
  if (!subsets)
    subsets = std::make_shared<const OptionSubsets>(quorrel_options);
  return *subsets;
}

int CmdlineParserCreator::generate() {
  if (quorrel_options.empty()) {
    std::fprintf(stderr, "quorrel: none option given\n");
    return 1;
  }
  OutputFiles outputs;
  // A failed header skips the source through the ||, and either failure returns before the commit.
  if (generate_header_file(outputs) != 0 || generate_source(outputs) != 0)
    return 1;
  return outputs.commit() ? 0 : 1;
}

int CmdlineParserCreator::generate_header_file(OutputFiles &outputs) {
  // The header's own directory wins over the common one: with only output_dir set, to gen, cmd.h
  // becomes gen/cmd.h.
  std::ostream *stream = outputs.begin(in_directory(header_filename, settings.header_output_dir, settings.output_dir));
  if (!stream)
    return 1;
  generate_header(*stream, 0);
  return outputs.end() ? 0 : 1;
}
