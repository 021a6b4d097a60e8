#include "formatted_output.h"

#include <cstdio>

std::string formatted_string(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  for (std::string::size_type i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '"')) {
      out += text[i + 1] == 'n' ? '\n' : '"';
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

void output_formatted_string(const std::string &text) {
  const std::string out = formatted_string(text);
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::putchar('\n');
  std::fflush(stdout);
}
