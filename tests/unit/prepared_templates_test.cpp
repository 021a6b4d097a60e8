// The templates of src/skels as compiled at build time write what the
// engine writes when it reads the same text at run time.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <sstream>
#include <string>

#include "gen/template_engine.h"
#include "gen/template_nodes.h"

namespace {

// Renders with every name bound: values of one and of several lines, and
// the flags by `pattern` (bit i of the pattern for flag i, repeating).
std::string render(const CompiledTemplate &tpl, const TemplateTables &names, unsigned pattern,
                   unsigned indent) {
  std::deque<std::string> values;
  TemplateBindings bindings;
  for (unsigned i = 0; i < names.value_count; ++i) {
    values.push_back(i % 3 == 0 ? "first " + std::to_string(i) + "\nsecond\n" : "v" + std::to_string(i));
    bindings.var(names.value_names[i], values.back());
  }
  for (unsigned i = 0; i < names.flag_count; ++i)
    bindings.flag(names.flag_names[i], (pattern >> (i % 8)) & 1);
  std::ostringstream out;
  tpl.render(bindings, out, indent);
  return out.str();
}

TEST(PreparedTemplates, WriteWhatTheReadTextWrites) {
  unsigned count = 0;
  for (const PreparedTemplate *p = prepared_templates(); p->name; ++p, ++count) {
    const std::string copy = p->text;  // not the array: read at run time
    const CompiledTemplate compiled(p->name, p->text);
    const CompiledTemplate read(p->name, copy.c_str());
    for (unsigned pattern : {0x00u, 0xffu, 0x55u, 0xaau, 0x0fu, 0x93u})
      for (unsigned indent : {0u, 3u})
        EXPECT_EQ(render(compiled, *p->tables, pattern, indent),
                  render(read, *p->tables, pattern, indent))
            << p->name << " flags " << pattern << " indent " << indent;
  }
  unsigned files = 0;
  for (const auto &entry : std::filesystem::directory_iterator(QUORREL_SOURCE_DIR "/src/skels"))
    files += entry.path().extension() == ".tpl";
  EXPECT_EQ(count, files) << "every file of src/skels";
}

}  // namespace
