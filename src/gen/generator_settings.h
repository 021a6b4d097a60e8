// The settings of one generation, in the order the driver passes them.
#pragma once

#include <optional>
#include <string>

struct GeneratorSettings {
  std::string function_name = "cmdline_parser";
  std::string struct_name = "quorrel_args_info";
  std::optional<std::string> unnamed_options;  // set when unnamed arguments are accepted
  std::string file_name = "cmdline";
  std::string header_extension = "h";
  std::string c_extension = "c";
  bool long_help = false;
  bool no_handle_help = false;
  bool no_help = false;
  bool no_handle_version = false;
  bool no_version = false;
  bool no_handle_error = false;
  bool strict_hidden = false;
  bool conf_parser = false;
  bool string_parser = false;
  bool gen_version = true;
  bool include_getopt = false;
  bool no_options = false;
  std::string command_line;
  std::string output_dir;
  std::string header_output_dir;
  std::string src_output_dir;
  std::string show_required;
};
