#include "show_modes.h"

#include <cstdio>

#include "formatted_output.h"
#include "gen/cmdline_parser_creator.h"
#include "model/globals.h"

void show_version() {
  std::printf("%s %s\n", quorrel_package->c_str(), quorrel_version->c_str());
}

void show_help(CmdlineParserCreator &generator, bool include_hidden, bool include_details) {
  std::printf("%s %s\n\n", quorrel_package->c_str(), quorrel_version->c_str());
  if (quorrel_purpose) {
    output_formatted_string(generator.generate_purpose());
    std::printf("\n");
  }
  output_formatted_string("Usage: " + generator.generate_usage_string() + "\n");
  if (quorrel_description) {
    output_formatted_string(generator.generate_description());
    std::printf("\n");
  }
  for (const std::string &line : generator.generate_help_option_list(include_hidden, include_details))
    output_formatted_string(line);
}
