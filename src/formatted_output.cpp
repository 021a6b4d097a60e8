#include "formatted_output.h"

#include <cstdio>

void output_formatted_string(const std::string &text) {
  for (std::string::size_type i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '"')) {
      std::putchar(text[i + 1] == 'n' ? '\n' : '"');
      ++i;
    } else {
      std::putchar(c);
    }
  }
  std::putchar('\n');
  std::fflush(stdout);
}
