// What the two build-time template tools share: reading their STEM=FILE.tpl
// arguments and writing their one output whole.
#pragma once

#include <functional>
#include <string>

#include "gen/template_reader.h"

// Reads every STEM=FILE argument from argv[2] on and hands each template to
// `take`; false (with a message naming `tool`) when an argument is malformed,
// a file cannot be read or `take` refuses.
bool read_template_arguments(const char *tool, int argc, char **argv,
                             const std::function<bool(const std::string &stem, const ReadTemplate &)> &take);

// Writes `text` to a temporary file beside `output` and renames it there, so
// that a failed run leaves no half-written file for the build to use.
bool write_prepared_file(const char *tool, const std::string &output, const std::string &text);
