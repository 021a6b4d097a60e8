/*
 * Computes one plan, then writes header and source in turn from the same SectionInput through one
 * OutputFiles, returning 1 at the first step that fails.
 */
#include "gen/generate_parser.h"

#include <cstdio>

#include "gen/generation_plan.h"
#include "output_files.h"

int generate_parser(const Description &description, const Settings &settings,
                    const HelpFacts &help) {
  const OptionList &options = description.options;
  // An empty list ends the run before any plan is made or output begun.
  if (options.empty()) {
    std::fprintf(stderr, "quorrel: none option given\n");
    return 1;
  }
  const GenerationPlan plan = generation_plan(description, settings, help);
  const SectionInput in{plan, options, description.groups, description.modes, help};
  OutputFiles outputs;
  std::ostream *header = outputs.begin(plan.header_path);
  if (!header)
    return 1;
  write_header_file(*header, in);
  if (!outputs.end())
    return 1;
  std::ostream *source = outputs.begin(plan.source_path);
  if (!source)
    return 1;
  write_source_file(*source, in);
  if (!outputs.end())
    return 1;
  // Reached only after both files have ended successfully; a failed commit still gives 1.
  return outputs.commit() ? 0 : 1;
}
