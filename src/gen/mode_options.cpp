/*
 * Groups options by mode name in a file-level map, filled on demand, of pointers that
 * quorrel_options owns.
 */
#include "gen/mode_options.h"

#include "model/globals.h"

namespace {

ModeOptMap modeOptMap;

}  // namespace

const ModeOptMap &getModeOptMap() {
  if (modeOptMap.empty())
    for (const auto &opt : quorrel_options)
      if (opt->mode_name)
        modeOptMap[*opt->mode_name].push_back(opt.get());
  return modeOptMap;
}

// Entries left over from a released option list would dangle.
void clear_mode_opt_map() { modeOptMap.clear(); }
