#include "gen/option_predicates.h"

#include "model/globals.h"

bool has_options_with_mode() {
  for (const auto &opt : quorrel_options)
    if (opt->mode_name)
      return true;
  return false;
}
