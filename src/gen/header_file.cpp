// The generated header as a whole: the template src/skels/header.tpl with
// the plan's names and flags and its computed sections.
#include "gen/generate_parser.h"
#include "gen/generation_plan.h"
#include "gen/header_sections.h"
#include "gen/line_text.h"
#include "skel_fragments/header.h"

void write_header_file(std::ostream &stream, const SectionInput &in) {
  const GenerationPlan &plan = in.plan;
  header_fragment header;
  // Without a known package name the macro falls back on what the build
  // system may define.
  header.package_given = !plan.no_package;
  header.header_file_name = plan.header_comment_name;
  header.header_file_ext = plan.header_comment_ext;
  header.generator_version = plan.generator_version;
  header.ifndefname = plan.include_guard;
  header.package_var_name = plan.package_var_name;
  header.package_var_val = plan.package_var_val;
  header.version_var_name = plan.version_var_name;
  header.version_var_val = plan.version_var_val;
  header.args_info = plan.struct_name;
  header.parser_name = plan.parser_name;
  header.full_help = plan.has_hidden;
  header.detailed_help = plan.has_details;
  header.generate_config_parser = plan.generate_config_parser;
  header.generate_string_parser = plan.generate_string_parser;
  header.handle_unnamed = plan.handle_unnamed;

  header.enum_types = TemplateSection::over<&generate_enum_types>(in);
  header.option_arg = TemplateSection::over<&generate_option_arg>(in);
  header.option_given = TemplateSection::over<&generate_option_given>(in);
  header.group_counters = TemplateSection::over<&generate_group_counters>(in);
  header.mode_counters = TemplateSection::over<&generate_mode_counters>(in);
  header.option_values_decl = TemplateSection::over<&generate_option_values_decl>(in);

  LineText out(stream, 0);
  header.write(out);
  out.finish();
}
