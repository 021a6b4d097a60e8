// The generated source as a whole: the template src/skels/c_source.tpl with
// its variables, flags and computed sections, and the file it is written to.
#include <ostream>
#include <set>
#include <string>

#include "fileutils.h"
#include "output_files.h"
#include "gen/cmdline_parser_creator.h"
#include "gen/internal_error.h"
#include "gen/option_predicates.h"
#include "gen/safe_text.h"
#include "gen/section_lines.h"
#include "gen/template_engine.h"
#include "model/globals.h"
#include "skels.h"

namespace {

using Section = void (c_source_gen_class::*)(std::ostream &, unsigned);

// Every section mark stands alone at the start of its template line; the
// section runs at the column the generated code needs there. The sections
// are placed one after the other through one SectionLines, whose stream is
// set up once.
class SectionPlacer {
 public:
  SectionPlacer(c_source_gen_class *source, std::ostream &stream)
      : source(source), lines(stream, 0, Spacing::tight) {}
  SectionPlacer(const SectionPlacer &) = delete;
  SectionPlacer &operator=(const SectionPlacer &) = delete;

  TemplateBindings::Section at(Section section, unsigned column, Spacing spacing = Spacing::tight) {
    if (count == MAX)
      QUORREL_BUG();
    placements[count] = Placement{section, column, spacing};
    const Placement *placement = &placements[count++];
    // Two pointers: held in the function object without an allocation.
    return [this, placement](std::ostream &out, unsigned indent) {
      const unsigned column = indent + placement->column;
      lines.restart(out, column, placement->spacing);
      (source->*placement->section)(lines.stream(), column);
      lines.finish();
    };
  }

 private:
  struct Placement {
    Section section;
    unsigned column;
    Spacing spacing;
  };
  static constexpr unsigned MAX = 32;
  c_source_gen_class *source;
  SectionLines lines;
  Placement placements[MAX];
  unsigned count = 0;
};

// A stored multi-line text at the column of its mark: the first line where
// the mark stands, the others indented to it, empty lines left empty.
TemplateBindings::Section text_at(const std::string &text) {
  return [&text](std::ostream &out, unsigned column) {
    const std::string indentation(column, ' ');
    std::string::size_type start = 0;
    for (std::string::size_type nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
      out.write(text.data() + start, static_cast<std::streamsize>(nl + 1 - start));
      if (nl + 1 < text.size() && text[nl + 1] != '\n')
        out << indentation;
    }
    out << text.substr(start);
  };
}

// A package text's pointer initialiser: the quoted literal, or for a text
// longer than a literal may be, a char array defined just before the
// pointer (its definition goes to `array`), which C89 and C++ accept where
// a compound literal is C99 only.
std::string package_text(const std::string &pointer, const std::string &contents,
                         std::string &array) {
  if (fits_in_literal(contents))
    return "\"" + contents + "\"";
  const std::string name = pointer + "_text";
  array = "static const char " + name + "[] = " + c_char_array_initializer(contents) + ";\n";
  return name;
}

}  // namespace

void c_source_gen_class::generate_c_source(std::ostream &stream, unsigned indent) {
  static const CompiledTemplate tpl("c_source", skel_c_source);

  // Text of the run that lands in the banner comment and in string literals.
  const std::string safe_command_line = c_comment_safe(command_line);
  // The header's name in the include line: a quote or line break in a file
  // name must not end the line.
  const std::string safe_header_include =
      c_include_name_safe(header_file_name + "." + header_file_ext);
  // The package texts as expressions: a literal, or a char array when the
  // text is longer than a literal may be. Without a package name the usage
  // is spliced around the package macro (its length is checked beforehand).
  std::string purpose_array, usage_array, versiontext_array, description_array;
  const std::string safe_purpose =
      package_text(args_info + "_purpose", c_string_safe(purpose), purpose_array);
  const std::string safe_usage =
      no_package ? c_string_safe(usage_string)
                 : package_text(args_info + "_usage", c_string_safe("Usage: " + usage_string),
                                usage_array);
  const std::string safe_versiontext =
      package_text(args_info + "_versiontext", c_string_safe(versiontext), versiontext_array);
  const std::string safe_description =
      package_text(args_info + "_description", c_string_safe(description), description_array);
  // Continuation lines of parameter lists line up under the first parameter,
  // after the parser name.
  const std::string parser_name_blanks(parser_name.size(), ' ');
  // What a few passages need, in terms of the flags.
  const bool help_by_assignment = has_details || has_hidden;
  const bool has_int_value = has_arg_int || has_arg_enum;
  // The strdup replacement exists only where something copies a string:
  // values and original texts of typed options, unnamed arguments, the
  // words of the configuration-file and string parsers. A list of flags and
  // options without argument would leave it unused.
  const bool strdup_used = strdup_needed && (has_typed_options || handle_unamed || cmd_list);
  const bool has_numeric = has_arg_int || has_arg_short || has_arg_long || has_arg_float ||
                           has_arg_double || has_arg_longdouble || has_arg_longlong;
  // The integer conversions read bit masks, and test the types' limits.
  const bool has_integer_conversion = has_arg_int || has_arg_short || has_arg_long || has_arg_longlong;

  TemplateBindings bindings;
  bindings.var("args_info", args_info)
      .var("parser_name", parser_name)
      .var("parser_name_blanks", parser_name_blanks)
      .var("package_var_name", package_var_name)
      .var("version_var_name", version_var_name)
      .var("header_include_name", safe_header_include)
      .var("command_line", safe_command_line)
      .var("generator_version", generator_version)
      .var("purpose", safe_purpose)
      .var("description", safe_description)
      .var("versiontext", safe_versiontext)
      .var("usage_string", safe_usage)
      .var("purpose_array", purpose_array)
      .var("description_array", description_array)
      .var("versiontext_array", versiontext_array)
      .var("usage_array", usage_array)
      .var("getopt_string", getopt_string)
      // Read when the declarations are written, after the help section
      // above each of them has stored the size.
      .var("help_array_size", help_array_size)
      .section("final_exit", text_at(final_exit))
      .flag("handle_unamed", handle_unamed)
      .flag("generate_config_parser", generate_config_parser)
      .flag("generate_string_parser", generate_string_parser)
      .flag("cmd_list", cmd_list)
      .flag("include_getopt", include_getopt)
      .flag("has_values", has_values)
      .flag("has_details", has_details)
      .flag("has_hidden", has_hidden)
      .flag("has_modes", has_modes)
      .flag("has_typed_options", has_typed_options)
      .flag("multiple_options", multiple_options)
      .flag("multiple_options_with_type", multiple_options_with_type)
      .flag("multiple_options_string", multiple_options_string)
      .flag("multiple_options_all_string", multiple_options_all_string)
      .flag("multiple_options_with_default", multiple_options_with_default)
      .flag("check_required_options", check_required_options)
      .flag("handle_question_mark", handle_question_mark)
      .flag("no_options", no_options)
      .flag("update_arg_used", update_arg_used)
      .flag("no_package", no_package)
      .flag("strdup_needed", strdup_used)
      .flag("has_arg_flag", has_arg_flag)
      .flag("has_arg_string", has_arg_string)
      .flag("has_arg_int", has_arg_int)
      .flag("has_arg_short", has_arg_short)
      .flag("has_arg_long", has_arg_long)
      .flag("has_arg_float", has_arg_float)
      .flag("has_arg_double", has_arg_double)
      .flag("has_arg_longdouble", has_arg_longdouble)
      .flag("has_arg_longlong", has_arg_longlong)
      .flag("has_arg_enum", has_arg_enum)
      .flag("help_by_assignment", help_by_assignment)
      .flag("has_int_value", has_int_value)
      .flag("has_numeric", has_numeric)
      .flag("has_int_limits", has_integer_conversion)
      .flag("has_integer_conversion", has_integer_conversion)
      .flag("multiple_optional_number", has_multiple_options_with_optional_number());

  // The sections, in slot order, with the column each is written at.
  using C = c_source_gen_class;
  SectionPlacer placer(this, stream);
  const Spacing before = Spacing::blank_before;
  const Spacing after = Spacing::blank_after;
  bindings.section("check_modes", placer.at(&C::generate_check_modes, 2, before))
      .section("clear_arg", placer.at(&C::generate_clear_arg, 2))
      .section("config_file_options", placer.at(&C::generate_long_option_struct, 2))
      .section("custom_getopt", placer.at(&C::generate_custom_getopt, 0, after))
      .section("detailed_help_option_print",
               placer.at(&C::generate_detailed_help_option_print, 2))
      .section("file_save_loop", placer.at(&C::generate_file_save_loop, 2))
      .section("free", placer.at(&C::generate_free, 2))
      .section("full_help_option_print", placer.at(&C::generate_full_help_option_print, 2))
      .section("given_init", placer.at(&C::generate_given_init, 2))
      .section("handle_dependencies", placer.at(&C::generate_handle_dependencies, 2))
      .section("handle_group", placer.at(&C::generate_handle_group, 2, before))
      .section("handle_no_short_option", placer.at(&C::generate_handle_no_short_option, 10))
      .section("handle_option", placer.at(&C::generate_handle_option, 8))
      .section("handle_required", placer.at(&C::generate_handle_required, 2))
      .section("help_option_print", placer.at(&C::generate_help_option_print, 2))
      .section("help_row_arrays", placer.at(&C::generate_help_row_arrays, 0))
      .section("init_args_info", placer.at(&C::generate_init_args_info, 2))
      .section("list_def", placer.at(&C::generate_list_def, 2))
      .section("list_free", placer.at(&C::generate_list_free, 2))
      .section("long_option_struct", placer.at(&C::generate_long_option_struct, 8))
      .section("multiple_fill_array", placer.at(&C::generate_multiple_fill_array, 2, before))
      .section("option_values", placer.at(&C::generate_option_values, 0, after))
      .section("reset_groups", placer.at(&C::generate_reset_groups, 0, after))
      .section("shared_prefix_labels", placer.at(&C::generate_shared_prefix_labels, 8))
      .section("update_multiple_given",
               placer.at(&C::generate_update_multiple_given, 2, before));

  tpl.render(bindings, stream, indent);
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
