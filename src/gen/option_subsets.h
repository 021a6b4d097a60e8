// The options that some sections of the generated files are about (options
// given several times, those of them that take an argument and so have a
// list of values, options that depend on another, group members, enum
// options), each list in the order of the options. They are found in one
// walk over the records, so that each of those sections reads only its own
// options instead of looking at every record again: at tens of thousands
// of options every such walk brings the records in from memory.
#pragma once

#include <vector>

#include "model/option.h"
#include "model/option_list.h"

struct OptionSubsets {
  OptionSubsets() = default;
  explicit OptionSubsets(const OptionList &options);

  std::vector<const quorrel_option *> multiple;
  std::vector<const quorrel_option *> listed;  // multiple, with an argument
  std::vector<const quorrel_option *> dependent;
  std::vector<const quorrel_option *> grouped;
  std::vector<const quorrel_option *> enums;
};
