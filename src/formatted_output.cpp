#include "formatted_output.h"

#include <cstdio>

#include "gen/safe_text.h"

std::string printed_text(const std::string &text) { return c_string_printed(c_string_safe(text)); }

void output_formatted_string(const std::string &text) {
  const std::string bytes = printed_text(text);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::putchar('\n');
  std::fflush(stdout);
}
