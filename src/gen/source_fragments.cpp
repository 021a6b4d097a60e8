#include "gen/source_fragments.h"

#include "gen/template_engine.h"
#include "skels.h"

void clear_given_gen_class::generate_clear_given(std::ostream &stream, unsigned indent) const {
  static const CompiledTemplate tpl("clear_given", skel_clear_given);
  tpl.render(TemplateBindings()
                 .var("struct_name", struct_name)
                 .var("var_name", var_name)
                 .flag("group", group),
             stream, indent);
}

void clear_arg_gen_class::generate_clear_arg(std::ostream &stream, unsigned indent) const {
  static const CompiledTemplate tpl("clear_arg", skel_clear_arg);
  tpl.render(TemplateBindings()
                 .flag("has_arg", has_arg)
                 .flag("has_orig", has_orig)
                 .var("var_name", var_name)
                 .var("suffix", suffix)
                 .var("value", value),
             stream, indent);
}

void init_args_info_gen_class::generate_init_args_info(std::ostream &stream, unsigned indent) const {
  static const CompiledTemplate tpl("init_args_info", skel_init_args_info);
  tpl.render(TemplateBindings()
                 .var("help_strings", help_strings)
                 .var("var_name", var_name)
                 .var("num", num)
                 .flag("multiple", multiple)
                 .var("min", min)
                 .var("max", max),
             stream, indent);
}

void free_string_gen_class::generate_free_string(std::ostream &stream, unsigned indent) const {
  static const CompiledTemplate tpl("free_string", skel_free_string);
  tpl.render(TemplateBindings()
                 .flag("has_string_type", has_string_type)
                 .var("var_name", var_name)
                 .var("structure", structure),
             stream, indent);
}

void free_multiple_gen_class::generate_free_multiple(std::ostream &stream, unsigned indent) const {
  static const CompiledTemplate tpl("free_multiple", skel_free_multiple);
  tpl.render(TemplateBindings()
                 .flag("has_string_type", has_string_type)
                 .var("var_name", var_name)
                 .var("structure", structure),
             stream, indent);
}

void free_list_gen_class::generate_free_list(std::ostream &stream, unsigned indent) const {
  static const CompiledTemplate tpl("free_list", skel_free_list);
  tpl.render(TemplateBindings().var("list_name", list_name).flag("string_list", string_list), stream,
             indent);
}

void file_save_gen_class::generate_file_save(std::ostream &stream, unsigned indent) const {
  static const CompiledTemplate tpl("file_save", skel_file_save);
  tpl.render(TemplateBindings()
                 .var("given_field", given_field)
                 .var("opt_name", opt_name)
                 .var("arg", arg)
                 .var("values", values)
                 .flag("has_arg", !arg.empty()),
             stream, indent);
}

void file_save_multiple_gen_class::generate_file_save_multiple(std::ostream &stream,
                                                               unsigned indent) const {
  static const CompiledTemplate tpl("file_save_multiple", skel_file_save_multiple);
  tpl.render(TemplateBindings()
                 .flag("has_arg", has_arg)
                 .var("opt_name", opt_name)
                 .var("opt_var", opt_var)
                 .var("values", values),
             stream, indent);
}
