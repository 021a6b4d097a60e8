// Reads the marks of a template text (the syntax is described in
// template_engine.h) into nodes, fixed texts and names by slot. A
// malformed mark is a bug in the tool: it aborts with the template's name.
#pragma once

#include <string>
#include <vector>

#include "gen/template_nodes.h"

struct ReadTemplate {
  std::vector<TemplateNode> nodes;
  std::string texts;
  std::vector<std::string> value_names;  // by slot
  std::vector<std::string> flag_names;   // by slot
  std::vector<std::string> section_names;  // by slot
};

void read_template(const char *name, const char *text, ReadTemplate &into);

[[noreturn]] void template_bug(const char *template_name, const char *what, const std::string &detail);
