// The C writer's entry point: the plan of the run, then the header and the
// source written from it.
//   generation_plan.cpp          the names and flags, computed once
//   header_file.cpp              the header file
//   header_sections.cpp          the header's computed sections
//   source_file.cpp              the source file and its fixed parts
//   help_text.cpp                the help arrays, from the help facts
//   option_lines.cpp             per-option init, reset, release, dump lines
//   option_cases.cpp             the parse loop's cases, long_options
//   group_mode_checks.cpp        groups, modes, required options, dependencies
//   multiple_sections.cpp        options given several times
//   custom_getopt.cpp            the included getopt_long
#pragma once

#include <iosfwd>

#include "help/help_facts.h"
#include "model/description.h"
#include "settings.h"

struct SectionInput;

// Writes the header, then the source, for the completed description, and puts both in place only
// when both are complete; 0, or 1 after a message. The help facts are the driver's, made from the
// same settings.
int generate_parser(const Description &description, const Settings &settings,
                    const HelpFacts &help);

// The generated files, written into `stream`.
void write_header_file(std::ostream &stream, const SectionInput &in);
void write_source_file(std::ostream &stream, const SectionInput &in);
