// LineText writes what the template engine writes for the same lines, also
// when a value spans its buffer, and a trimmed section ends at its last line
// feed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "gen/line_text.h"
#include "gen/template_engine.h"

namespace {

// Two lines per value, as the per-option fragments write them: fixed text,
// the value within running text, a number.
const char *const two_lines = "int a_$(v);\t/**< @brief $(v) */\nrow[7] ;\n";

std::string rendered(const std::string &value, unsigned indent, int times) {
  CompiledTemplate tpl("two_lines", two_lines);
  std::ostringstream out;
  for (int i = 0; i < times; ++i)
    tpl.render(TemplateBindings().var("v", value), out, indent);
  return out.str();
}

std::string composed(const std::string &value, unsigned indent, int times, bool trimmed,
                     std::size_t buffer) {
  std::ostringstream out;
  LineText lines(out, indent, buffer);
  for (int i = 0; i < times; ++i) {
    lines << "int a_";
    lines.value(value) << ";\t/**< @brief ";
    lines.value(value) << " */";
    lines.end_line();
    lines << "row[" << 7ul << "] ;";
    lines.end_line();
  }
  if (trimmed)
    lines.finish_trimmed();
  else
    lines.finish();
  return out.str();
}

TEST(LineText, WritesWhatTheTemplateWrites) {
  const std::string long_text(40000, 'x');
  const std::string values[] = {"", "plain", "two\nlines", "ends\n", "\n\nx", long_text,
                                long_text + "\n" + long_text};
  for (const std::string &value : values)
    for (unsigned indent : {0u, 2u, 6u})
      for (int times : {1, 3, 400}) {
        if (value.size() > 100 && times > 3)
          continue;  // many short pieces fill the buffer; one long one spans it
        const std::string expected = rendered(value, indent, times);
        for (std::size_t buffer : {LineText::FRAGMENT_BUFFER, LineText::SECTION_BUFFER}) {
          EXPECT_EQ(composed(value, indent, times, false, buffer), expected)
              << value.substr(0, 20) << " indent " << indent << " times " << times;
          // Trimmed, the indentation after the last line feed is left out.
          EXPECT_EQ(composed(value, indent, times, true, buffer),
                    expected.substr(0, expected.size() - indent))
              << value.substr(0, 20) << " indent " << indent << " times " << times;
        }
      }
}

TEST(LineText, AnEmptyTrimmedSectionWritesNothing) {
  std::ostringstream out;
  LineText lines(out, 4, LineText::FRAGMENT_BUFFER);
  lines.blanks();
  lines.finish_trimmed();
  EXPECT_EQ(out.str(), "");
}

}  // namespace
