// The options of each mode, for the usage lines of the modes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/option.h"

// Mode name (byte order) to the options of that mode, in list order; modes
// that no option uses have no entry.
using ModeOptMap = std::map<std::string, std::vector<const quorrel_option *>>;

// Built from quorrel_options by the first call that finds the map empty and
// kept from then on: the option list is final before anyone asks.
const ModeOptMap &getModeOptMap();

// Forgets the map, for a process that releases the model and reads another.
void clear_mode_opt_map();
