/*
 * Parses a description text into a completed model and writes single generator sections from it
 * into strings. load_model supplies the model, LoadedGenerator derives from it what the sections
 * read, and the section functions run one section through a fresh writer at base indentation 0.
 * They differ in the call they hand to written_at: one passes a spacing with the column, the other
 * the column alone.
 */
#include "model_loading.h"

#include <gtest/gtest.h>

#include <sstream>

#include "gen/template_section.h"
#include "lang/frontend.h"
#include "model_completion.h"

std::unique_ptr<Description> load_model(const std::string &text, const Settings &settings) {
  auto description = std::make_unique<Description>();
  ParseContext context;
  // The settings reach the parser through the context alone, so both switches are set before the
  // parse.
  context.no_help = settings.no_help;
  context.no_version = settings.no_version;
  ::testing::internal::CaptureStderr();
  int result = quorrel_parse_buffer(text.data(), text.size(), context, *description);
  std::string errors = ::testing::internal::GetCapturedStderr();
  // A failed expectation doesn't stop the function: completion still runs and the caller still
  // gets a model.
  EXPECT_EQ(result, 0) << errors;

  ::testing::internal::CaptureStderr();
  bool sound = complete_model(*description, settings);
  errors = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(sound) << errors;
  return description;
}

// Members are built in the order the struct declares them. The plan takes the help facts and the
// input takes both, so their declarations must keep that order.
LoadedGenerator::LoadedGenerator(const Description &description, const Settings &settings)
    : help(help_facts(description, settings)),
      plan(generation_plan(description, settings, help)),
      in{plan, description.options, description.groups, description.modes, help} {}

std::string written_section(const std::string &description, GeneratorSection section,
                            unsigned indent, Spacing spacing) {
  Settings settings;
  settings.no_help = true;
  settings.no_version = true;
  const std::unique_ptr<Description> model = load_model(description, settings);
  const LoadedGenerator generator(*model, settings);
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
