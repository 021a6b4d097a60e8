/*
 * Scans for the first option with a mode name; an empty list gives false.
 */
#include "gen/option_predicates.h"

#include "model/option_list.h"

bool has_options_with_mode(const OptionList &options) {
  for (const auto &opt : options)
    if (opt->mode_name)
      return true;
  return false;
}
