// The generated source as a whole: the template src/skels/c_source.tpl with
// its values, flags and computed sections, and the file it is written to.
#include <ostream>
#include <set>
#include <string>

#include "fileutils.h"
#include "output_files.h"
#include "gen/cmdline_parser_creator.h"
#include "gen/line_text.h"
#include "gen/option_predicates.h"
#include "gen/safe_text.h"
#include "model/globals.h"
#include "skel_fragments/c_source.h"
#include "skel_fragments/exit_failure.h"

namespace {

// A package text's contents for the template: as they stand in a literal,
// or, for a text longer than a literal may be, the initializer of a char
// array (`in_array`), which C89 and C++ accept where a compound literal is
// C99 only.
std::string package_text(const std::string &contents, bool &in_array) {
  in_array = !fits_in_literal(contents);
  return in_array ? c_char_array_initializer(contents) : contents;
}

}  // namespace

void c_source_gen_class::generate_final_exit(LineText &out) {
  exit_failure_fragment exit_failure;
  exit_failure.parser_name = parser_name;
  exit_failure.handle_error = handle_error;
  exit_failure.write(out);
}

void c_source_gen_class::generate_c_source(std::ostream &stream, unsigned indent) {
  c_source_fragment source;

  // Text of the run that lands in the banner comment and in string literals.
  const std::string safe_command_line = c_comment_safe(command_line);
  // The header's name in the include line: a quote or line break in a file
  // name must not end the line.
  const std::string safe_header_include =
      c_include_name_safe(header_file_name + "." + header_file_ext);
  // The package texts: a literal's contents, or a char array's initializer
  // when the text is longer than a literal may be. Without a package name
  // the usage is spliced around the package macro (its length is checked
  // beforehand).
  const std::string safe_purpose = package_text(c_string_safe(purpose), source.purpose_array);
  const std::string safe_usage =
      no_package ? c_string_safe(usage_string)
                 : package_text(c_string_safe("Usage: " + usage_string), source.usage_array);
  const std::string safe_versiontext =
      package_text(c_string_safe(versiontext), source.versiontext_array);
  const std::string safe_description =
      package_text(c_string_safe(description), source.description_array);
  // Continuation lines of parameter lists line up under the first parameter,
  // after the parser name.
  const std::string parser_name_blanks(parser_name.size(), ' ');

  source.args_info = args_info;
  source.parser_name = parser_name;
  source.parser_name_blanks = parser_name_blanks;
  source.package_var_name = package_var_name;
  source.version_var_name = version_var_name;
  source.header_include_name = safe_header_include;
  source.command_line = safe_command_line;
  source.generator_version = generator_version;
  source.purpose = safe_purpose;
  source.description = safe_description;
  source.versiontext = safe_versiontext;
  source.usage_string = safe_usage;
  source.getopt_string = getopt_string;

  source.handle_unamed = handle_unamed;
  source.generate_config_parser = generate_config_parser;
  source.generate_string_parser = generate_string_parser;
  source.cmd_list = cmd_list;
  source.include_getopt = include_getopt;
  source.has_values = has_values;
  source.has_details = has_details;
  source.has_hidden = has_hidden;
  source.has_modes = has_modes;
  source.has_typed_options = has_typed_options;
  source.multiple_options = multiple_options;
  source.multiple_options_with_type = multiple_options_with_type;
  source.multiple_options_string = multiple_options_string;
  source.multiple_options_all_string = multiple_options_all_string;
  source.multiple_options_with_default = multiple_options_with_default;
  source.check_required_options = check_required_options;
  source.handle_question_mark = handle_question_mark;
  source.no_options = no_options;
  source.update_arg_used = update_arg_used;
  source.no_package = no_package;
  // The strdup replacement exists only where something copies a string:
  // values and original texts of typed options, unnamed arguments, the
  // words of the configuration-file and string parsers. A list of flags and
  // options without argument would leave it unused.
  source.strdup_needed = strdup_needed && (has_typed_options || handle_unamed || cmd_list);
  source.has_arg_flag = has_arg_flag;
  source.has_arg_string = has_arg_string;
  source.has_arg_int = has_arg_int;
  source.has_arg_short = has_arg_short;
  source.has_arg_long = has_arg_long;
  source.has_arg_float = has_arg_float;
  source.has_arg_double = has_arg_double;
  source.has_arg_longdouble = has_arg_longdouble;
  source.has_arg_longlong = has_arg_longlong;
  source.has_arg_enum = has_arg_enum;
  // What a few passages need, in terms of the flags.
  source.help_by_assignment = has_details || has_hidden;
  source.has_int_value = has_arg_int || has_arg_enum;
  source.has_numeric = has_arg_int || has_arg_short || has_arg_long || has_arg_float ||
                       has_arg_double || has_arg_longdouble || has_arg_longlong;
  // The integer conversions read bit masks, and test the types' limits.
  source.has_integer_conversion = has_arg_int || has_arg_short || has_arg_long || has_arg_longlong;
  source.has_int_limits = source.has_integer_conversion;
  source.multiple_optional_number = has_multiple_options_with_optional_number();

  // The sections; the template places each at its mark's column.
  using C = c_source_gen_class;
  source.final_exit = TemplateSection::of<&C::generate_final_exit>(*this);
  // Read when the declarations are written, after the help section above
  // each of them has stored the size.
  const auto stored_help_array_size = [this](LineText &out) { out.text(help_array_size); };
  source.help_array_size = TemplateSection::of(stored_help_array_size);
  source.check_modes = TemplateSection::of<&C::generate_check_modes>(*this);
  source.clear_arg = TemplateSection::of<&C::generate_clear_arg>(*this);
  source.config_file_options = TemplateSection::of<&C::generate_long_option_struct>(*this);
  source.custom_getopt = TemplateSection::of<&C::generate_custom_getopt>(*this);
  source.detailed_help_option_print =
      TemplateSection::of<&C::generate_detailed_help_option_print>(*this);
  source.file_save_loop = TemplateSection::of<&C::generate_file_save_loop>(*this);
  source.free = TemplateSection::of<&C::generate_free>(*this);
  source.full_help_option_print = TemplateSection::of<&C::generate_full_help_option_print>(*this);
  source.given_init = TemplateSection::of<&C::generate_given_init>(*this);
  source.handle_dependencies = TemplateSection::of<&C::generate_handle_dependencies>(*this);
  source.handle_group = TemplateSection::of<&C::generate_handle_group>(*this);
  source.handle_no_short_option = TemplateSection::of<&C::generate_handle_no_short_option>(*this);
  source.handle_option = TemplateSection::of<&C::generate_handle_option>(*this);
  source.handle_required = TemplateSection::of<&C::generate_handle_required>(*this);
  source.help_option_print = TemplateSection::of<&C::generate_help_option_print>(*this);
  source.help_row_arrays = TemplateSection::of<&C::generate_help_row_arrays>(*this);
  source.init_args_info = TemplateSection::of<&C::generate_init_args_info>(*this);
  source.list_def = TemplateSection::of<&C::generate_list_def>(*this);
  source.list_free = TemplateSection::of<&C::generate_list_free>(*this);
  source.long_option_struct = TemplateSection::of<&C::generate_long_option_struct>(*this);
  source.multiple_fill_array = TemplateSection::of<&C::generate_multiple_fill_array>(*this);
  source.option_values = TemplateSection::of<&C::generate_option_values>(*this);
  source.reset_groups = TemplateSection::of<&C::generate_reset_groups>(*this);
  source.shared_prefix_labels = TemplateSection::of<&C::generate_shared_prefix_labels>(*this);
  source.update_multiple_given = TemplateSection::of<&C::generate_update_multiple_given>(*this);

  LineText out(stream, indent);
  source.write(out);
  out.finish();
}

int CmdlineParserCreator::generate_source(OutputFiles &outputs) {
  usage_string = help.usage;
  getopt_string = generate_getopt_string();

  // check_modes is called only by the conflict checks of two modes that
  // have options; with fewer there is nothing to check and it would stand
  // unused.
  std::set<std::string> modes_in_use;
  for (const auto &opt : quorrel_options)
    if (opt->mode_name)
      modes_in_use.insert(*opt->mode_name);
  has_modes = modes_in_use.size() >= 2;

  std::ostream *stream = outputs.begin(in_directory(c_filename, settings.src_output_dir, settings.output_dir));
  if (!stream)
    return 1;
  generate_c_source(*stream, 0);
  return outputs.end() ? 0 : 1;
}
