// One option's given reset (clear_given.tpl) as a fragment of its own, for
// the group resets, which copy the lines clear_given writes.
#pragma once

#include <string>

class LineText;

class clear_given_gen_class {
 public:
  std::string struct_name;  // always args_info
  std::string var_name;
  bool group = false;  // multiple and in a group

  void generate_clear_given(LineText &out) const;
};
