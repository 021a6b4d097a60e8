#include "model_loading.h"

#include <gtest/gtest.h>

#include <sstream>

#include "gen/mode_options.h"
#include "gen/template_section.h"
#include "lang/frontend.h"
#include "model/globals.h"
#include "model_completion.h"

void load_model(const std::string &description, const Settings &settings) {
  quorrel_free();
  // The usage lines of the modes are kept from the model they were made for.
  clear_mode_opt_map();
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

LoadedGenerator::LoadedGenerator(const Settings &settings)
    : help(help_facts(settings)),
      plan(generation_plan(quorrel_options, quorrel_groups, quorrel_package, quorrel_version,
                           settings, help)),
      in{plan, quorrel_options, quorrel_groups, quorrel_modes, help} {}

std::string written_section(const std::string &description, GeneratorSection section,
                            unsigned indent, Spacing spacing) {
  Settings settings;
  settings.no_help = true;
  settings.no_version = true;
  load_model(description, settings);
  const LoadedGenerator generator(settings);
  return placed_section(generator.in, section, indent, spacing);
}

namespace {

// The section written into a writer at no indentation, at a mark of either
// kind.
template <typename Mark>
std::string written_at(const WrittenText &section, Mark mark) {
  std::ostringstream out;
  LineText lines(out, 0);
  mark(lines, TemplateSection::of(section));
  lines.finish();
  return out.str();
}

}  // namespace

std::string placed_section(const WrittenText &section, unsigned column, Spacing spacing) {
  return written_at(section, [&](LineText &lines, const TemplateSection &s) {
    lines.section(s, column, spacing);
  });
}

std::string placed_section(const SectionInput &in, GeneratorSection section, unsigned column,
                           Spacing spacing) {
  return placed_section([&in, section](LineText &out) { section(out, in); }, column, spacing);
}

std::string section_at_mark(const SectionInput &in, GeneratorSection section, unsigned column) {
  const WrittenText call = [&in, section](LineText &out) { section(out, in); };
  return written_at(call, [&](LineText &lines, const TemplateSection &s) { lines.section(s, column); });
}
