#include "gen/generation_plan.h"

#include <cctype>
#include <set>

#include "fileutils.h"
#include "gen/help_text.h"
#include "gen/internal_error.h"
#include "gen/long_option_vals.h"
#include "gen/option_facts.h"
#include "gen/safe_text.h"
#include "model/name_utils.h"

namespace {

const char *const GENERATOR_VERSION = "version 2.22.6";

// A package text as a macro value: the quoted text, or the bare word the
// build system may define instead.
std::string macro_value(const std::optional<std::string> &text, const char *fallback) {
  return text ? "\"" + c_string_safe(*text) + "\"" : fallback;
}

// A package text's contents for the source: as they stand in a literal,
// or, for a text longer than a literal may be, the initializer of a char
// array, which C89 and C++ accept where a compound literal is C99 only.
PackageText package_text(const std::string &contents) {
  PackageText text;
  text.in_array = !fits_in_literal(contents);
  text.text = text.in_array ? c_char_array_initializer(contents) : contents;
  return text;
}

bool same(const std::string &text, const char *literal, std::size_t size) {
  return text.size() == size && text.compare(0, size, literal, size) == 0;
}

// The flags that follow from the options, found in one walk over them.
void set_option_flags(GenerationPlan &plan, const OptionList &options,
                      const std::map<std::string, Group> &groups) {
  bool required = false, dependencies = false, hidden = false, multiple_not_string = false;
  std::set<std::string> modes_in_use;
  for (const auto &record : options) {
    const quorrel_option &o = *record;
    if (!is_valid_arg_type(o.arg_type))
      QUORREL_BUG();
    plan.has_arg[o.arg_type] = true;
    plan.has_values |= o.accepted_values != nullptr;
    plan.has_typed_options |= o.arg_type != ARG_NO && o.arg_type != ARG_FLAG;
    if (o.multiple) {
      plan.multiple_options = true;
      plan.multiple_options_with_type |= o.arg_type != ARG_NO;
      // Only an option with an argument has values, and so a default, to hand over.
      plan.multiple_options_with_default |= o.has_default && o.arg_type != ARG_NO;
      plan.multiple_optional_number |= o.arg_optional && is_numeric_type(o.arg_type);
      plan.multiple_options_string |= o.arg_type == ARG_STRING;
      multiple_not_string |= o.arg_type != ARG_NO && o.arg_type != ARG_STRING;
    }
    if (o.mode_name)
      modes_in_use.insert(*o.mode_name);
    plan.has_details |= o.details && !(o.hidden && plan.strict_hidden);
    required |= o.required != 0;
    dependencies |= o.dependon != nullptr;
    hidden |= o.hidden;
    if (o.short_name == '?')
      plan.handle_question_mark = false;
  }
  plan.has_arg[ARG_NO] = false;
  plan.multiple_options_all_string = plan.multiple_options && !multiple_not_string;
  plan.has_modes = modes_in_use.size() >= 2;
  for (const auto &group : groups)
    required |= group.second.required;
  plan.check_required_options = required || dependencies || plan.multiple_options;
  plan.has_hidden = !plan.strict_hidden && hidden;
}

// Whether some option's case stores its occurrence through update_arg.
bool calls_update_arg(const GenerationPlan &plan, const OptionList &options) {
  for (const auto &opt : options) {
    // Help and version handled where they are found store nothing.
    if ((plan.is_help_option(*opt) && plan.handle_help) ||
        (plan.is_version_option(*opt) && plan.handle_version))
      continue;
    // A multiple option without argument only counts its occurrences.
    if (!opt->multiple || opt->arg_type != ARG_NO)
      return true;
  }
  return false;
}

std::string getopt_string(const OptionList &options) {
  std::string result;
  for (const auto &opt : options) {
    if (!opt->short_name)
      continue;
    result += opt->short_name;
    if (takes_argument(*opt))
      result += opt->arg_optional ? "::" : ":";
  }
  return result;
}

ModeOptionMap mode_options(const OptionList &options) {
  ModeOptionMap modes;
  for (const auto &opt : options)
    if (opt->mode_name)
      modes[*opt->mode_name].emplace_back(*opt->var_name, c_string_safe(*opt->long_name));
  return modes;
}

}  // namespace

bool GenerationPlan::is_help_option(const quorrel_option &opt) const {
  if (no_help || !opt.long_name)
    return false;
  const std::string &name = *opt.long_name;
  return same(name, "help", 4) || same(name, "full-help", 9) || same(name, "detailed-help", 13);
}

bool GenerationPlan::is_version_option(const quorrel_option &opt) const {
  return !no_version && opt.long_name && same(*opt.long_name, "version", 7);
}

GenerationPlan generation_plan(const Description &description, const Settings &settings,
                               const HelpFacts &help) {
  const OptionList &options = description.options;
  const std::map<std::string, Group> &groups = description.groups;
  const std::optional<std::string> &package = description.package;
  const std::optional<std::string> &version = description.version;
  GenerationPlan plan;
  const std::string parser = canonize_names(settings.function_name);
  const std::string upper = to_upper(parser);
  plan.struct_name = c_identifier(settings.struct_name);
  plan.parser_name = parser;
  // The file's name stands in the comment at the top of the header; the
  // header's name in the source's include line, where a quote or line
  // break in it must not end the line.
  plan.header_comment_name = c_comment_safe(strip_path(settings.file_name));
  plan.header_comment_ext = c_comment_safe(settings.header_extension);
  plan.header_include_name =
      c_include_name_safe(settings.file_name + "." + settings.header_extension);
  plan.generator_version = settings.gen_version ? GENERATOR_VERSION : "";
  plan.include_guard = canonize_names(to_upper(strip_path(settings.file_name)));
  // A macro's name cannot begin with a digit: such a guard gets a prefix.
  if (!plan.include_guard.empty() &&
      std::isdigit(static_cast<unsigned char>(plan.include_guard[0])))
    plan.include_guard.insert(0, "QUORREL_");
  plan.package_var_name = upper + "_PACKAGE";
  plan.package_var_val = macro_value(package, "PACKAGE");
  plan.version_var_name = upper + "_VERSION";
  plan.version_var_val = macro_value(version, "VERSION");
  plan.command_line = c_comment_safe(settings.command_line);
  plan.header_path =
      in_directory(create_filename(settings.file_name, settings.header_extension),
                   settings.header_output_dir, settings.output_dir);
  plan.source_path = in_directory(create_filename(settings.file_name, settings.c_extension),
                                  settings.src_output_dir, settings.output_dir);

  plan.generate_config_parser = settings.conf_parser;
  plan.generate_string_parser = settings.string_parser;
  plan.cmd_list = settings.conf_parser || settings.string_parser;
  plan.include_getopt = settings.include_getopt;
  plan.handle_unnamed = settings.unnamed_options.has_value();
  plan.handle_error = !settings.no_handle_error;
  plan.handle_help = !settings.no_handle_help;
  plan.handle_version = !settings.no_handle_version;
  plan.no_help = settings.no_help;
  plan.no_version = settings.no_version;
  plan.no_options = settings.no_options && !settings.no_handle_help && !settings.no_handle_version;
  plan.no_package = !package;
  plan.strict_hidden = settings.strict_hidden;
  plan.show_required = settings.show_required;

  set_option_flags(plan, options, groups);
  plan.update_arg_used = calls_update_arg(plan, options);
  // The strdup replacement exists only where something copies a string:
  // values and original texts of typed options, unnamed arguments, the
  // words of the configuration-file and string parsers. A list of flags and
  // options without argument would leave it unused.
  plan.strdup_needed = plan.has_typed_options || plan.handle_unnamed || plan.cmd_list;

  // Without a known package name the usage is spliced around the package
  // macro (its length is checked beforehand).
  plan.purpose = package_text(c_string_safe(help.purpose));
  plan.description = package_text(c_string_safe(help.description));
  plan.versiontext = package_text(c_string_safe(help.versiontext));
  plan.usage = plan.no_package ? PackageText{c_string_safe(help.usage), false}
                               : package_text(c_string_safe("Usage: " + help.usage));
  plan.getopt_string = getopt_string(options);

  plan.own_long_vals = own_long_option_vals(options);
  plan.subsets = OptionSubsets(options);
  plan.mode_options = mode_options(options);
  for (int type = 0; type < ARG_TYPE_COUNT; ++type)
    if (arg_type_constants[type])
      plan.type_constants[static_cast<std::size_t>(type)] = arg_type_constants[type];

  // The array with an initialiser: with details, the detailed help; else
  // with hidden options, the full help. The others point into it.
  plan.richest_help_array =
      plan.struct_name +
      (plan.has_details ? "_detailed_help" : plan.has_hidden ? "_full_help" : "_help");
  if (plan.has_details && plan.has_hidden)
    plan.full_help_array_size = std::to_string(help_array_rows(help, true, false));
  if (plan.has_details || plan.has_hidden)
    plan.help_array_size = std::to_string(help_array_rows(help, false, false));
  plan.help_row_arrays = long_help_rows(options, help, plan.show_required,
                                        plan.has_details || plan.has_hidden, plan.has_details);
  return plan;
}
