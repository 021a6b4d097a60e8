// The generated source as a whole: the template src/skels/c_source.tpl with
// the plan's names and flags and its computed sections.
#include <ostream>
#include <string>

#include "gen/custom_getopt.h"
#include "gen/generate_parser.h"
#include "gen/generation_plan.h"
#include "gen/group_mode_checks.h"
#include "gen/header_sections.h"
#include "gen/help_text.h"
#include "gen/line_text.h"
#include "gen/multiple_sections.h"
#include "gen/option_cases.h"
#include "gen/option_lines.h"
#include "skel_fragments/c_source.h"
#include "skel_fragments/exit_failure.h"

namespace {

// The closing statements of the parse functions.
void generate_final_exit(LineText &out, const SectionInput &in) {
  // The two fields come straight from the plan, and the fragment writes into the LineText handed
  // in. The signature, a LineText and the SectionInput, is the one TemplateSection::over is given
  // below.
  exit_failure_fragment exit_failure;
  exit_failure.parser_name = in.plan.parser_name;
  exit_failure.handle_error = in.plan.handle_error;
  exit_failure.write(out);
}

}  // namespace

// Fills one c_source_fragment in two steps, first the plain names, texts and flags, then the
// computed sections, and writes it at the end. The section functions need a LineText, and none
// exists until the last lines, so binding them here produces no text yet. Everything the template
// reads has to be assigned before source.write.
void write_source_file(std::ostream &stream, const SectionInput &in) {
  const GenerationPlan &plan = in.plan;
  c_source_fragment source;

  // Continuation lines of parameter lists line up under the first parameter,
  // after the parser name.
  const std::string parser_name_blanks(plan.parser_name.size(), ' ');

  // The slot names follow the template and not always the plan: struct_name fills args_info here.
  // parser_name_blanks is as long as the parser name, so a name of 10 characters gives 10 blanks.
  // It is a local that lives until the function returns, and so is still there while source.write
  // runs.
  source.args_info = plan.struct_name;
  source.parser_name = plan.parser_name;
  source.parser_name_blanks = parser_name_blanks;
  source.package_var_name = plan.package_var_name;
  source.version_var_name = plan.version_var_name;
  source.header_include_name = plan.header_include_name;
  source.command_line = plan.command_line;
  source.generator_version = plan.generator_version;
  // Each of these four texts travels with an in_array flag taken from the same plan member. Keep
  // the two assignments together, since the flag describes that text and no other.
  source.purpose = plan.purpose.text;
  source.purpose_array = plan.purpose.in_array;
  source.description = plan.description.text;
  source.description_array = plan.description.in_array;
  source.versiontext = plan.versiontext.text;
  source.versiontext_array = plan.versiontext.in_array;
  source.usage_string = plan.usage.text;
  source.usage_array = plan.usage.in_array;
  source.getopt_string = plan.getopt_string;
  source.full_help_array_size = plan.full_help_array_size;
  source.help_array_size = plan.help_array_size;

  // The slot is spelled handle_unamed, the plan's member handle_unnamed; the slot's spelling has
  // to match the generated fragment.
  source.handle_unamed = plan.handle_unnamed;
  source.generate_config_parser = plan.generate_config_parser;
  source.generate_string_parser = plan.generate_string_parser;
  source.cmd_list = plan.cmd_list;
  source.include_getopt = plan.include_getopt;
  source.has_values = plan.has_values;
  source.has_details = plan.has_details;
  source.has_hidden = plan.has_hidden;
  source.has_modes = plan.has_modes;
  source.has_typed_options = plan.has_typed_options;
  source.multiple_options = plan.multiple_options;
  source.multiple_options_with_type = plan.multiple_options_with_type;
  source.multiple_options_string = plan.multiple_options_string;
  source.multiple_options_all_string = plan.multiple_options_all_string;
  source.multiple_options_with_default = plan.multiple_options_with_default;
  source.check_required_options = plan.check_required_options;
  source.handle_question_mark = plan.handle_question_mark;
  source.no_options = plan.no_options;
  source.update_arg_used = plan.update_arg_used;
  source.no_package = plan.no_package;
  source.strdup_needed = plan.strdup_needed;
  // One flag per argument type, indexed by the ARG_ constants. They are independent of each other,
  // so several can be set at once.
  const bool *has_arg = plan.has_arg;
  source.has_arg_flag = has_arg[ARG_FLAG];
  source.has_arg_string = has_arg[ARG_STRING];
  source.has_arg_int = has_arg[ARG_INT];
  source.has_arg_short = has_arg[ARG_SHORT];
  source.has_arg_long = has_arg[ARG_LONG];
  source.has_arg_float = has_arg[ARG_FLOAT];
  source.has_arg_double = has_arg[ARG_DOUBLE];
  source.has_arg_longdouble = has_arg[ARG_LONGDOUBLE];
  source.has_arg_longlong = has_arg[ARG_LONGLONG];
  source.has_arg_enum = has_arg[ARG_ENUM];
  // What a few passages need, in terms of the flags.
  source.help_by_assignment = plan.has_details || plan.has_hidden;
  // Enum options count here but not in the two groups below: a plan with only enum options sets
  // has_int_value and leaves has_numeric and has_integer_conversion false.
  source.has_int_value = has_arg[ARG_INT] || has_arg[ARG_ENUM];
  // The integer types and the floating ones together. With only ARG_FLOAT set, has_numeric is true
  // while has_integer_conversion stays false, so a new numeric type must be added here and, if it
  // is an integer, to the next group too.
  source.has_numeric = has_arg[ARG_INT] || has_arg[ARG_SHORT] || has_arg[ARG_LONG] ||
                       has_arg[ARG_FLOAT] || has_arg[ARG_DOUBLE] || has_arg[ARG_LONGDOUBLE] ||
                       has_arg[ARG_LONGLONG];
  // The integer conversions read bit masks, and test the types' limits.
  source.has_integer_conversion =
      has_arg[ARG_INT] || has_arg[ARG_SHORT] || has_arg[ARG_LONG] || has_arg[ARG_LONGLONG];
  // The same condition under a second name; it must be assigned after has_integer_conversion,
  // which it reads.
  source.has_int_limits = source.has_integer_conversion;
  source.multiple_optional_number = plan.multiple_optional_number;

  // The sections; the template places each at its mark's column. The help
  // arrays share the rows of the first one written.
  HelpArrays help_arrays(in);
  // All four sections are bound to the one help_arrays object, because the rows are shared between
  // them. Which one is written first depends on the order of the marks in the template, not on the
  // order of these assignments. The object is a local declared before the LineText, so it outlives
  // the write.
  source.help_row_arrays = TemplateSection::of<&HelpArrays::write_row_arrays>(help_arrays);
  source.detailed_help_option_print = TemplateSection::of<&HelpArrays::write_detailed>(help_arrays);
  source.full_help_option_print = TemplateSection::of<&HelpArrays::write_full>(help_arrays);
  source.help_option_print = TemplateSection::of<&HelpArrays::write_plain>(help_arrays);
  // The remaining sections are free functions that need nothing but the plan's input, so they are
  // bound to `in` instead of an object.
  source.final_exit = TemplateSection::over<&generate_final_exit>(in);
  source.check_modes = TemplateSection::over<&generate_check_modes>(in);
  source.clear_arg = TemplateSection::over<&generate_clear_arg>(in);
  // generate_long_option_struct fills two slots, this one and long_option_struct below. A change
  // to what it writes shows up in both places of the generated source.
  source.config_file_options = TemplateSection::over<&generate_long_option_struct>(in);
  source.custom_getopt = TemplateSection::over<&generate_custom_getopt>(in);
  source.file_save_loop = TemplateSection::over<&generate_file_save_loop>(in);
  source.free = TemplateSection::over<&generate_free>(in);
  source.given_init = TemplateSection::over<&generate_given_init>(in);
  source.handle_dependencies = TemplateSection::over<&generate_handle_dependencies>(in);
  source.handle_group = TemplateSection::over<&generate_handle_group>(in);
  source.handle_no_short_option = TemplateSection::over<&generate_handle_no_short_option>(in);
  source.handle_option = TemplateSection::over<&generate_handle_option>(in);
  source.handle_required = TemplateSection::over<&generate_handle_required>(in);
  source.init_args_info = TemplateSection::over<&generate_init_args_info>(in);
  source.list_def = TemplateSection::over<&generate_list_def>(in);
  source.list_free = TemplateSection::over<&generate_list_free>(in);
  source.long_option_struct = TemplateSection::over<&generate_long_option_struct>(in);
  source.multiple_fill_array = TemplateSection::over<&generate_multiple_fill_array>(in);
  source.option_values = TemplateSection::over<&generate_option_values>(in);
  source.reset_groups = TemplateSection::over<&generate_reset_groups>(in);
  source.shared_prefix_labels = TemplateSection::over<&generate_shared_prefix_labels>(in);
  source.update_multiple_given = TemplateSection::over<&generate_update_multiple_given>(in);

  // The whole source starts at column 0. finish comes last, after the template and all its
  // sections have been written through this LineText.
  LineText out(stream, 0);
  source.write(out);
  out.finish();
}
