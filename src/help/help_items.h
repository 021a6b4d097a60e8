// The facts of the help text, in help order: section, group and mode
// headings, free texts, option lines and details, each with the option it
// comes from. The help facts hold them for every help-like output.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/option.h"

struct HelpItem {
  enum class Kind { section, group, mode, text, option, details };
  Kind kind;
  const quorrel_option *option;  // the option whose record holds the item
  // The section, group or mode name, the free text or the details, and the
  // section, group or mode description: in the option's record.
  const std::string *text_in;
  const shared_text *desc_in;
  // A section heading after the first option line of the list.
  bool after_option = false;
  // A group of which one option must be given.
  bool required_group = false;
  // A group's or mode's options that the list shows, in list order; shared
  // by the headings of the same group or mode (null when not asked for).
  std::shared_ptr<const std::vector<const quorrel_option *>> members;

  const std::string &text() const { return *text_in; }
  const shared_text &desc() const { return *desc_in; }
};
