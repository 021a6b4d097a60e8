/*
 * Files each option under every trait it has, as plain pointers that stay valid only while the
 * records live.
 */
#include "gen/option_subsets.h"

#include "model/argsdef.h"

OptionSubsets::OptionSubsets(const OptionList &options) {
  for (const auto &record : options) {
    const quorrel_option *opt = record.get();
    if (opt->multiple)
      multiple.push_back(opt);
    // A grouped, multiple ARG_ENUM option lands in four lists: multiple, listed, grouped and
    // enums.
    if (opt->multiple && opt->arg_type != ARG_NO)
      listed.push_back(opt);
    if (opt->dependon)
      dependent.push_back(opt);
    if (opt->group_name)
      grouped.push_back(opt);
    if (opt->arg_type == ARG_ENUM)
      enums.push_back(opt);
  }
}
