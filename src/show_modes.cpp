#include "show_modes.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "docs/man_page.h"
#include "docs/page_date.h"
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

int show_man(CmdlineParserCreator &generator) {
  std::string error;
  const auto date = page_date(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr), error);
  if (!date) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const std::string page = man_page(generator, *date);
  std::fwrite(page.data(), 1, page.size(), stdout);
  return 0;
}
