// The build-time template tool's groundwork: reading its STEM=FILE.tpl
// arguments, C++ literals of template texts, the walk that turns a
// template's nodes into statements, and writing its one output whole.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "gen/template_reader.h"

// Reads every STEM=FILE argument from argv[2] on and hands each template to
// `take`; false (with a message naming `tool`) when an argument is malformed,
// a file cannot be read or `take` refuses.
bool read_template_arguments(
    const char *tool, int argc, char **argv,
    const std::function<bool(const std::string &stem, const ReadTemplate &)> &take);

// A C++ string literal of `text`, one piece per line.
std::string cpp_literal(const std::string &text);

// The statements the tool writes for each kind of node, `pad` being the
// indentation of the statement; `condition` gives the line that opens a
// flag's passage ("if (...) {").
struct StepWriters {
  using Statement = void (*)(std::ostream &, const ReadTemplate &, const TemplateNode &,
                             const std::string &pad);
  Statement text;
  Statement value;
  Statement section;
  std::string (*condition)(const ReadTemplate &, const TemplateNode &);
};

// The statements that write the nodes of `tpl` from `begin` up to `end`,
// indented by two blanks per `depth`; a flag's passages become an if/else.
void write_steps(std::ostream &out, const ReadTemplate &tpl, unsigned begin, unsigned end,
                 unsigned depth, const StepWriters &writers);

// Writes `text` to a temporary file beside `output` and renames it there, so
// that a failed run leaves no half-written file for the build to use.
bool write_prepared_file(const char *tool, const std::string &output, const std::string &text);
