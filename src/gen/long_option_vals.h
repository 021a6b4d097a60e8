// The has_arg and val of each option's row in the long_options table.
//
// getopt_long takes rows with the same has_arg, flag and val for one option,
// so an abbreviation of several of them is no ambiguity to it: the first is
// taken. Options with a short letter have that letter as val; the others
// have val 0, unless their name starts with the same byte as another such
// option's with the same has_arg. Those get a val of their own each, so
// that an abbreviation of two of them is reported as ambiguous; their case
// labels lead into case 0, where every long-only option is told by name.
#pragma once

#include <vector>

#include "model/option.h"
#include "model/option_list.h"

class LineText;

// 0, 1 or 2: no argument, a required one, an optional one.
int long_option_has_arg(const quorrel_option &opt);

// The val of its own of every option of `options`, in their order: 0 for
// an option that keeps its letter or 0, else a number from 256 on (above
// every character), rising in table order.
std::vector<int> own_long_option_vals(const OptionList &options);

// A case label for every val of `vals` from 256 on, each on its own line;
// nothing when there is none.
void write_shared_prefix_labels(LineText &out, const std::vector<int> &vals);
