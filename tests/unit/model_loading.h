// Reads a description into the model and completes it as a run of the tool
// does, for tests of what the generator writes from it.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "gen/generation_plan.h"
#include "gen/line_text.h"
#include "model/description.h"
#include "settings.h"

// The description read from `text` and completed. The settings give the
// tool options that shape it (no-help, no-version, strict-hidden); a text
// the front end rejects, or unsound dependencies, fail the test.
std::unique_ptr<Description> load_model(const std::string &text, const Settings &settings = {});

// The help facts and the plan of a loaded description, as a run makes them, and
// what the sections read.
struct LoadedGenerator {
  LoadedGenerator(const Description &description, const Settings &settings);
  LoadedGenerator(const LoadedGenerator &) = delete;

  const HelpFacts help;
  const GenerationPlan plan;
  const SectionInput in;
};

using GeneratorSection = void (*)(LineText &, const SectionInput &);
using WrittenText = std::function<void(LineText &)>;

// A computed section as a file's writer writes it at a $lines mark at
// `column`, placed with `spacing`.
std::string placed_section(const WrittenText &section, unsigned column,
                           Spacing spacing = Spacing::tight);
std::string placed_section(const SectionInput &in, GeneratorSection section, unsigned column,
                           Spacing spacing = Spacing::tight);
// A computed section as the writer writes it at a $section mark at
// `column`, the text before the mark written already.
std::string section_at_mark(const SectionInput &in, GeneratorSection section, unsigned column);

// One computed section as the generator writes it for the description,
// placed at the given column, the automatic help and version options left
// out.
std::string written_section(const std::string &description, GeneratorSection section,
                            unsigned indent, Spacing spacing = Spacing::tight);
