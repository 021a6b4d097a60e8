// The options of each mode as the mode conflict checks list them.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// Mode name (byte order) to one pair per option of the mode, in list order:
// its variable name and its long name as string literal contents. Modes
// that no option uses have no entry.
using ModeOptionMap = std::map<std::string, std::vector<std::pair<std::string, std::string>>>;

// Built from quorrel_options by the first call that finds the map empty and
// kept from then on: the option list is final before anyone asks.
const ModeOptionMap &getModeOptionMap();

// Forgets the map, for a process that releases the model and reads another.
void clear_mode_option_map();
