#include "model_loading.h"

#include <gtest/gtest.h>

#include <sstream>

#include "gen/template_section.h"
#include "lang/frontend.h"
#include "model/globals.h"
#include "model_completion.h"

void load_model(const std::string &description, const Settings &settings) {
  quorrel_free();
  ParseContext context;
  context.no_help = settings.no_help;
  context.no_version = settings.no_version;
  ::testing::internal::CaptureStderr();
  int result = quorrel_parse_buffer(description.data(), description.size(), context);
  std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, 0) << errors;

  ::testing::internal::CaptureStderr();
  bool sound = complete_model(settings);
  errors = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(sound) << errors;
}

std::string written_section(const std::string &description, GeneratorSection section,
                            unsigned indent, Spacing spacing) {
  Settings settings;
  settings.no_help = true;
  settings.no_version = true;
  load_model(description, settings);
  const HelpFacts help = help_facts(settings);
  CmdlineParserCreator generator(settings, help);
  return placed_section(generator, section, indent, spacing);
}

namespace {

// The section written into a writer at no indentation, at a mark of either
// kind.
template <typename Mark>
std::string written_at(CmdlineParserCreator &generator, GeneratorSection section, Mark mark) {
  std::ostringstream out;
  LineText lines(out, 0);
  const auto call = [&generator, section](LineText &into) { (generator.*section)(into); };
  mark(lines, TemplateSection::of(call));
  lines.finish();
  return out.str();
}

}  // namespace

std::string placed_section(CmdlineParserCreator &generator, GeneratorSection section,
                           unsigned column, Spacing spacing) {
  return written_at(generator, section, [&](LineText &lines, const TemplateSection &s) {
    lines.section(s, column, spacing);
  });
}

std::string section_at_mark(CmdlineParserCreator &generator, GeneratorSection section,
                            unsigned column) {
  return written_at(generator, section,
                    [&](LineText &lines, const TemplateSection &s) { lines.section(s, column); });
}
