#include "gen/header_gen_class.h"

#include "gen/line_text.h"
#include "gen/safe_text.h"
#include "skel_fragments/header.h"

void header_gen_class::generate_header(std::ostream &stream, unsigned indent) {
  header_fragment header;
  // Without a known package name the macro falls back on what the build
  // system may define.
  header.package_given = package_var_val != "PACKAGE";
  // The file's name stands in the comment at the top.
  const std::string safe_file_name = c_comment_safe(header_file_name);
  const std::string safe_file_ext = c_comment_safe(header_file_ext);
  header.header_file_name = safe_file_name;
  header.header_file_ext = safe_file_ext;
  header.generator_version = generator_version;
  header.ifndefname = ifndefname;
  header.package_var_name = package_var_name;
  header.package_var_val = package_var_val;
  header.version_var_name = version_var_name;
  header.version_var_val = version_var_val;
  header.args_info = args_info;
  header.parser_name = parser_name;
  header.full_help = full_help;
  header.detailed_help = detailed_help;
  header.generate_config_parser = generate_config_parser;
  header.generate_string_parser = generate_string_parser;
  header.handle_unnamed = handle_unnamed;

  using H = header_gen_class;
  header.enum_types = TemplateSection::of<&H::generate_enum_types>(*this);
  header.option_arg = TemplateSection::of<&H::generate_option_arg>(*this);
  header.option_given = TemplateSection::of<&H::generate_option_given>(*this);
  header.group_counters = TemplateSection::of<&H::generate_group_counters>(*this);
  header.mode_counters = TemplateSection::of<&H::generate_mode_counters>(*this);
  header.option_values_decl = TemplateSection::of<&H::generate_option_values_decl>(*this);

  LineText out(stream, indent);
  header.write(out);
  out.finish();
}
