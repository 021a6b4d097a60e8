#include "gen/header_gen_class.h"

#include "gen/safe_text.h"
#include "gen/template_engine.h"
#include "skels.h"

void header_gen_class::generate_header(std::ostream &stream, unsigned indent) {
  static const CompiledTemplate tpl("header", skel_header);
  // Without a known package name the macro falls back on what the build
  // system may define.
  const bool package_given = package_var_val != "PACKAGE";
  // The counters close the structure right after a line feed, so their marks
  // stand at column 0; each counter line indents itself to the members'
  // column.
  static constexpr unsigned member_indent = 2;
  // The file's name stands in the comment at the top.
  const std::string safe_file_name = c_comment_safe(header_file_name);
  const std::string safe_file_ext = c_comment_safe(header_file_ext);
  TemplateBindings bindings;
  bindings.var("header_file_name", safe_file_name)
      .var("header_file_ext", safe_file_ext)
      .var("generator_version", generator_version)
      .var("ifndefname", ifndefname)
      .var("package_var_name", package_var_name)
      .var("package_var_val", package_var_val)
      .var("version_var_name", version_var_name)
      .var("version_var_val", version_var_val)
      .var("args_info", args_info)
      .var("parser_name", parser_name)
      .flag("package_given", package_given)
      .flag("full_help", full_help)
      .flag("detailed_help", detailed_help)
      .flag("generate_config_parser", generate_config_parser)
      .flag("generate_string_parser", generate_string_parser)
      .section("enum_types", [this](std::ostream &s, unsigned i) { generate_enum_types(s, i); })
      .section("option_arg", [this](std::ostream &s, unsigned i) { generate_option_arg(s, i); })
      .section("option_given", [this](std::ostream &s, unsigned i) { generate_option_given(s, i); })
      .section("group_counters",
               [this](std::ostream &s, unsigned i) { generate_group_counters(s, i + member_indent); })
      .section("mode_counters",
               [this](std::ostream &s, unsigned i) { generate_mode_counters(s, i + member_indent); })
      .section("option_values_decl",
               [this](std::ostream &s, unsigned i) { generate_option_values_decl(s, i); });
  tpl.render(bindings, stream, indent);
}
