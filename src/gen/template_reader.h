// Reads the marks of a template text of src/skels into nodes, fixed texts
// and names by slot, at build time (src/skel_prep turns them into value
// types). A malformed mark is a bug in the tool: it aborts with the
// template's name.
//
// A template is fixed text with these marks:
//   $(name)        a text variable, written at the column where the mark
//                  stands in its template line
//   $section(name) a computed section, written where the mark stands; its
//                  lines after the first at the mark's column when the mark
//                  opens its line, else at the base (as a value's)
//   $lines(name), $lines(name, blank_before), $lines(name, blank_after)
//                  a computed section of whole lines, placed at the column
//                  of the mark, which stands alone on its line: the blanks
//                  before it give the column and the line feed after it goes
//                  with it. The section's empty lines at its ends are dropped
//                  and the spacing named added (line_text.h); without
//                  one, none ("tight").
//   $if(flag) ... $else ... $endif, $if(!flag)
//                  passages written only when the flag holds; they nest. A
//                  directive alone on its line takes its line feed with it.
//   $t             a tab        $$  a dollar sign
//   $\ at the end of a line joins it to the next (drops the line feed)
// After every line feed of the fixed text the base indentation is written.
// A multi-line value whose mark opens its line (after blanks only) is
// indented to base + the mark's column; a value within running text (a
// description in a comment) only to the base.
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
