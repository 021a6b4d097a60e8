// One option of the description: what the file (or the driver, for the
// automatic options) says about it.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "model/acceptedvalues.h"
#include "model/argsdef.h"
#include "model/opt_text.h"

// The descriptions of the section, group and mode are also reached through
// pointers to std::optional<std::string>; the other texts are opt_text.
using opt_desc = std::optional<std::string>;  // empty optional: not given

// The members are grouped by size, so that the record has no padding
// between them.
struct quorrel_option {
  opt_text long_name;
  opt_text description;
  opt_text var_name;
  opt_text default_value;
  opt_text group_name;
  opt_text mode_name;
  opt_text multiple_min;  // "0": no lower bound
  opt_text multiple_max;  // "0": no upper bound
  opt_text typestr;
  std::unique_ptr<AcceptedValues> accepted_values;
  opt_text section;
  opt_text dependon;
  opt_text text_before;
  opt_text text_after;
  opt_text details;
  opt_desc group_desc;
  opt_desc mode_desc;
  opt_desc section_desc;
  const char *file_name = nullptr;  // the description file's name; not owned
  int arg_type = ARG_NO;
  int flag_state = -1;  // -1 not stated, 0 off, 1 on
  int required = 1;
  int has_default = 0;
  int line_number = 0;
  char short_name = 0;  // 0: no short option
  bool required_explicit = false;
  bool multiple = false;
  bool arg_optional = false;
  bool hidden = false;
  bool automatic = false;  // added by the driver: help, version and the like

  // Records come from a pool of record-sized slots (see slot_pool.h).
  static void *operator new(std::size_t size);
  static void operator delete(void *record, std::size_t size) noexcept;
};

// Copies a text into a description field.
inline void assign_desc(opt_desc &to, const opt_text &from) {
  if (from)
    to = *from;
  else
    to.reset();
}

// Debugging aid: "long: NAME, short: C" and "desc: TEXT".
std::ostream &operator<<(std::ostream &out, const quorrel_option &opt);
