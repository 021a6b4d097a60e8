#include "model_loading.h"

#include <gtest/gtest.h>

#include <sstream>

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
                            unsigned indent) {
  Settings settings;
  settings.no_help = true;
  settings.no_version = true;
  load_model(description, settings);
  const HelpFacts help = help_facts(settings);
  CmdlineParserCreator generator(settings, help);
  std::ostringstream out;
  (generator.*section)(out, indent);
  return out.str();
}
