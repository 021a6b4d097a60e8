#include "skel_prep/prep_files.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

bool read_template_arguments(const char *tool, int argc, char **argv,
                             const std::function<bool(const std::string &stem, const ReadTemplate &)> &take) {
  for (int i = 2; i < argc; ++i) {
    const char *eq = std::strchr(argv[i], '=');
    if (!eq) {
      std::cerr << tool << ": expected STEM=FILE, got " << argv[i] << "\n";
      return false;
    }
    const std::string stem(argv[i], static_cast<std::size_t>(eq - argv[i]));
    std::ifstream in(eq + 1, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
      std::cerr << tool << ": cannot read " << (eq + 1) << "\n";
      return false;
    }
    ReadTemplate tpl;
    read_template(stem.c_str(), text.str().c_str(), tpl);
    if (!take(stem, tpl))
      return false;
  }
  return true;
}

bool write_prepared_file(const char *tool, const std::string &output, const std::string &text) {
  const std::string temporary = output + ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary);
    file << text;
    if (!file.flush()) {
      std::cerr << tool << ": cannot write " << temporary << "\n";
      return false;
    }
  }
  if (std::rename(temporary.c_str(), output.c_str()) != 0) {
    std::cerr << tool << ": cannot write " << output << "\n";
    return false;
  }
  return true;
}
