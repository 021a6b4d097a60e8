// The facts of the help text, in help order: section, group and mode
// headings, free texts, option lines and details, each with the option it
// comes from. The help facts hold them for every help-like output.
#pragma once

#include <cstdint>
#include <string>

#include "model/option.h"

// An item is small (two words), as a help list holds one or two for every
// option: its texts are read from the option's record.
struct HelpItem {
  enum class Kind : std::uint8_t { section, group, mode, text, option, details };
  Kind kind;
  // A section heading after the first option line of the list.
  bool after_option = false;
  // A group of which one option must be given.
  bool required_group = false;
  // A free text after the option line (else before it).
  bool text_after = false;
  const quorrel_option *option;  // the option whose record holds the item

  // The section, group or mode name, the free text, the long name or the
  // details.
  const std::string &text() const {
    switch (kind) {
      case Kind::section: return *option->section;
      case Kind::group: return *option->group_name;
      case Kind::mode: return *option->mode_name;
      case Kind::text: return text_after ? *option->text_after : *option->text_before;
      case Kind::option: return *option->long_name;
      case Kind::details: break;
    }
    return *option->details;
  }
  // The section, group or mode description (null for other items).
  const shared_text &desc() const {
    static const shared_text none;
    switch (kind) {
      case Kind::section: return option->section_desc;
      case Kind::group: return option->group_desc;
      case Kind::mode: return option->mode_desc;
      default: return none;
    }
  }
};
