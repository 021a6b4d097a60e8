// The generated source as a whole: the settings its template reads and its
// computed sections.
#pragma once

#include <iosfwd>
#include <string>

class LineText;

class c_source_gen_class {
 public:
  // Lets an object of a derived class be destroyed through a pointer to this base.
  virtual ~c_source_gen_class() = default;

  std::string args_info;        // structure name
  std::string parser_name;      // function name
  std::string package_var_name;
  std::string version_var_name;
  std::string header_file_name;  // base name with any directory part
  std::string header_file_ext;
  std::string command_line;
  std::string generator_version;
  std::string purpose;
  std::string description;
  std::string versiontext;
  std::string usage_string;      // set just before the source is written
  std::string getopt_string;     // likewise
  std::string help_array_size;   // stored by the help sections as they write

  bool handle_unamed = false;
  bool generate_config_parser = false;
  bool generate_string_parser = false;
  bool cmd_list = false;
  bool include_getopt = false;
  bool has_values = false;
  bool has_details = false;
  bool has_hidden = false;
  bool has_modes = false;
  bool has_typed_options = false;
  bool multiple_options = false;
  bool multiple_options_with_type = false;
  bool multiple_options_string = false;
  bool multiple_options_all_string = false;
  bool multiple_options_with_default = false;
  bool check_required_options = false;
  bool handle_question_mark = true;
  bool no_options = false;
  bool update_arg_used = false;  // some option's case calls update_arg
  bool no_package = false;
  bool strdup_needed = false;
  bool handle_error = true;  // the parse functions exit when parsing failed

  // One flag per argument type in use.
  bool has_arg_flag = false;
  bool has_arg_string = false;
  bool has_arg_int = false;
  bool has_arg_short = false;
  bool has_arg_long = false;
  bool has_arg_float = false;
  bool has_arg_double = false;
  bool has_arg_longdouble = false;
  bool has_arg_longlong = false;
  bool has_arg_enum = false;

  // Computed sections.
  virtual void generate_check_modes(LineText &out) = 0;
  virtual void generate_clear_arg(LineText &out) = 0;
  virtual void generate_custom_getopt(LineText &out) = 0;
  virtual void generate_detailed_help_option_print(LineText &out) = 0;
  virtual void generate_file_save_loop(LineText &out) = 0;
  virtual void generate_free(LineText &out) = 0;
  virtual void generate_full_help_option_print(LineText &out) = 0;
  virtual void generate_given_init(LineText &out) = 0;
  virtual void generate_handle_dependencies(LineText &out) = 0;
  virtual void generate_handle_group(LineText &out) = 0;
  virtual void generate_handle_no_short_option(LineText &out) = 0;
  virtual void generate_handle_option(LineText &out) = 0;
  virtual void generate_handle_required(LineText &out) = 0;
  virtual void generate_help_option_print(LineText &out) = 0;
  virtual void generate_help_row_arrays(LineText &out) = 0;
  virtual void generate_init_args_info(LineText &out) = 0;
  virtual void generate_list_def(LineText &out) = 0;
  virtual void generate_list_free(LineText &out) = 0;
  virtual void generate_long_option_struct(LineText &out) = 0;
  virtual void generate_multiple_fill_array(LineText &out) = 0;
  virtual void generate_option_values(LineText &out) = 0;
  virtual void generate_reset_groups(LineText &out) = 0;
  virtual void generate_shared_prefix_labels(LineText &out) = 0;
  virtual void generate_update_multiple_given(LineText &out) = 0;

  // The closing statements of the parse functions.
  void generate_final_exit(LineText &out);

  // Not virtual: a derived class shapes the output through its fields and sections, not by
  // replacing this method.
  void generate_c_source(std::ostream &stream, unsigned indent = 0);
};
