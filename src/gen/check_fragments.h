// The fragments of the checks a generated parser runs after its scan: group
// counts, group resets, mode conflicts, required options and dependencies.
// Each is a value filled by the caller and written once or reused, check by
// check; the texts they receive must already be safe for where they land.
// Except for the reset function, a fragment does not end its last line: the
// caller decides what follows it.
#pragma once

#include <string>

#include "gen/template_section.h"

class LineText;

// The test of one group's counter and its message.
class group_option_gen_class {
 public:
  std::string condition;       // what the counter is compared with: "> 1", "== 0"
  std::string group_label;     // the group name as declared, format-safe
  std::string group_var_name;  // the group name as an identifier
  std::string how_many;        // "One" or "At most one"
  std::string program_name;    // the C expression naming the program

  void generate_group_option(LineText &out) const;
};

// The function that forgets every member of a group, so that under override
// the member being parsed replaces the one given before.
class reset_group_gen_class {
 public:
  std::string struct_name;
  TemplateSection body;  // the members' lines
  std::string group_var_name;

  void generate_reset_group(LineText &out) const;
};

// The conflict check of one pair of modes. The given arrays are filled by
// assignments, not initialised: their values are known only at run time,
// which an initialiser list may not hold in C89.
class check_modes_gen_class {
 public:
  std::string given_size_1;  // the number of the mode's options, plus one
  std::string given_fill_1;  // "m_given[0] = args_info->a_given != 0;" ... "m_given[N] = -1;"
  std::string mode_1;
  std::string desc_list_1;   // "\"--a\", ..." each item followed by ", "
  std::string given_size_2;
  std::string given_fill_2;
  std::string mode_2;
  std::string desc_list_2;

  void generate_check_modes(LineText &out) const;
};

// The presence check of a required option or, with check_range, the
// occurrence check of a multiple one.
class required_option_gen_class {
 public:
  bool check_range = false;
  std::string mode_condition;  // "args_info->m_mode_counter && " or empty
  std::string option_descr;    // '--long' ('-s'), safe for a format or a literal
  std::string option_var_name;
  std::string program_name;

  void generate_required_option(LineText &out) const;
};

// The check that an option was given together with the one it depends on.
class dependant_option_gen_class {
 public:
  std::string dep_var_name;
  std::string dep_long_name;  // format-safe
  std::string option_descr;   // format-safe
  std::string option_var_name;
  std::string program_name;

  void generate_dependant_option(LineText &out) const;
};
