// The generated header as a whole: its variables, flags and computed sections.
#pragma once

#include <iosfwd>
#include <string>

class LineText;

class header_gen_class {
 public:
  virtual ~header_gen_class() = default;

  std::string args_info;           // structure name
  std::string parser_name;
  std::string header_file_name;    // file name without directory
  std::string header_file_ext;
  std::string generator_version;   // "version 2.22.6" or empty
  std::string ifndefname;          // include guard, without "_H"
  std::string package_var_name;    // <PARSER>_PACKAGE
  std::string package_var_val;     // "\"name\"" or PACKAGE
  std::string version_var_name;    // <PARSER>_VERSION
  std::string version_var_val;     // "\"1.0\"" or VERSION
  bool generate_config_parser = false;
  bool generate_string_parser = false;
  bool full_help = false;
  bool detailed_help = false;
  bool handle_unnamed = false;  // the structure holds the unnamed arguments

  // Computed sections.
  virtual void generate_enum_types(LineText &out) = 0;
  virtual void generate_group_counters(LineText &out) = 0;
  virtual void generate_mode_counters(LineText &out) = 0;
  virtual void generate_option_arg(LineText &out) = 0;
  virtual void generate_option_given(LineText &out) = 0;
  virtual void generate_option_values_decl(LineText &out) = 0;

  void generate_header(std::ostream &stream, unsigned indent = 0);
};
