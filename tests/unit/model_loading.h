// Reads a description into the model and completes it as a run of the tool
// does, for tests of what the generator writes from it.
#pragma once

#include <iosfwd>
#include <string>

#include "gen/cmdline_parser_creator.h"
#include "settings.h"

// Starts from an empty model. The settings give the tool options
// that shape the model (no-help, no-version, strict-hidden); a description
// the front end rejects, or unsound dependencies, fail the test.
void load_model(const std::string &description, const Settings &settings = {});

using GeneratorSection = void (CmdlineParserCreator::*)(std::ostream &, unsigned);

// One computed section as the generator writes it for the description at
// the given column, the automatic help and version options left out.
std::string written_section(const std::string &description, GeneratorSection section,
                            unsigned indent);
