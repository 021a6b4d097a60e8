// Reads a description into the model and completes it as a run of the tool
// does, for tests of what the generator writes from it.
#pragma once

#include <iosfwd>
#include <string>

#include "gen/cmdline_parser_creator.h"
#include "gen/line_text.h"
#include "settings.h"

// Starts from an empty model. The settings give the tool options
// that shape the model (no-help, no-version, strict-hidden); a description
// the front end rejects, or unsound dependencies, fail the test.
void load_model(const std::string &description, const Settings &settings = {});

using GeneratorSection = void (CmdlineParserCreator::*)(LineText &);

// A computed section of the generator as a file's writer writes it at a
// $lines mark at `column`, placed with `spacing`.
std::string placed_section(CmdlineParserCreator &generator, GeneratorSection section,
                           unsigned column, Spacing spacing = Spacing::tight);
// A computed section as the writer writes it at a $section mark at
// `column`, the text before the mark written already.
std::string section_at_mark(CmdlineParserCreator &generator, GeneratorSection section,
                            unsigned column);

// One computed section as the generator writes it for the description,
// placed at the given column, the automatic help and version options left
// out.
std::string written_section(const std::string &description, GeneratorSection section,
                            unsigned indent, Spacing spacing = Spacing::tight);
