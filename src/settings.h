// The tool's settings for one run: its command line merged with the
// description's args statement, made once by the driver and read by the
// stages that need them.
#pragma once

#include <optional>
#include <string>

struct Settings {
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
  bool default_optional = false;  // options are optional unless stated
  bool no_options = false;        // the description defines no option
  std::string command_line;       // as the generated files record it
  std::string output_dir;
  std::string header_output_dir;
  std::string src_output_dir;
  std::string show_required;
  std::optional<std::string> man_include;  // the file of further manual sections
};
