// The case of one ordinary option in the parse loop's switch. The texts it
// receives must already be safe for where they land (comments, string
// literals).
#pragma once

#include <string>

#include "gen/template_section.h"

class LineText;

// The code of one ordinary option: a `case` for an option with a short
// letter, or one link of the if / else-if chain inside `case 0`.
class generic_option_gen_class {
 public:
  // The texts are referred to, not copied: they must outlive the rendering.
  const std::string *type_constant = nullptr;       // ARG_STRING, ...
  const std::string *default_value = nullptr;       // the default's literal contents, or null
  const std::string *group_or_mode = nullptr;       // canonical group or mode name
  bool has_short_option = false;  // a case of its own, not a link in case 0
  bool else_link = false;         // a link in case 0 after the first
  const std::string *long_option = nullptr;
  bool multiple = false;
  const std::string *option_comment = nullptr;
  // A help or version option whose request the parser records: the
  // comment that says what it asks for, and what runs after the update
  // (free and return).
  TemplateSection auto_comment;
  TemplateSection record_and_return;
  bool records_request = false;
  bool in_group = false;
  bool in_mode = false;
  bool has_arg = false;  // any type but ARG_NO (flags included)
  const std::string *option_var_name = nullptr;
  const std::string *possible_values = nullptr;  // the values array, or 0
  const std::string *short_option = nullptr;     // the letter, or - when there is none

  // Every text but the default must be set.
  void generate_generic_option(LineText &out) const;
};
