#include "gen/mode_option_map.h"

#include "gen/safe_text.h"
#include "model/globals.h"

namespace {

ModeOptionMap modeOptionMap;

}  // namespace

const ModeOptionMap &getModeOptionMap() {
  if (modeOptionMap.empty())
    for (const auto &opt : quorrel_options)
      if (opt->mode_name)
        modeOptionMap[*opt->mode_name].emplace_back(*opt->var_name, c_string_safe(*opt->long_name));
  return modeOptionMap;
}

void clear_mode_option_map() { modeOptionMap.clear(); }
