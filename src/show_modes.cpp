#include "show_modes.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "docs/man_page.h"
#include "docs/page_date.h"
#include "formatted_output.h"
#include "help/help_facts.h"
#include "model/description.h"
#include "standard_output.h"

namespace {

// "<package> <version>\n", as the generated parser's print_version writes it
// from the package and version macros.
void print_version_line(StandardOutput &out, const Description &d) {
  out.write(printed_text(*d.package));
  out.write(" ");
  out.write(printed_text(*d.version));
  out.write("\n");
}

// A text the generated program prints between the given strings, and skips
// when it prints as nothing.
void print_unless_empty(StandardOutput &out, const char *before, const std::string &text,
                        const char *after) {
  const std::string bytes = printed_text(text);
  if (bytes.empty())
    return;
  out.write(before);
  out.write(bytes);
  out.write(after);
}

}  // namespace

void show_version(StandardOutput &out, const Description &description) {
  print_version_line(out, description);
}

void show_help(StandardOutput &out, const Description &description, const HelpFacts &help,
               bool include_hidden, bool include_details) {
  // The same steps as the generated print_version and print_help_common.
  print_version_line(out, description);
  print_unless_empty(out, "\n", help.versiontext, "\n");
  print_unless_empty(out, "\n", help.purpose, "\n");
  print_unless_empty(out, "\n", "Usage: " + help.usage, "\n");
  out.write("\n");
  print_unless_empty(out, "", help.description, "\n\n");
  // The help lines go out together.
  std::string lines;
  for (const std::string &line : help_lines(help, include_hidden, include_details))
    append_printed_line(lines, line);
  out.write(lines);
}

int show_man(StandardOutput &out, const Description &description, const HelpFacts &help,
             const Settings &settings) {
  std::string error;
  const auto date = page_date(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr), error);
  if (!date) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  ManPageExtras extras;
  extras.exit_status = !settings.no_handle_error;
  if (settings.man_include && !read_man_include(*settings.man_include,
                                                man_page_own_sections(extras.exit_status),
                                                extras.included, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  out.write(man_page(description, help, *date, extras));
  return 0;
}
