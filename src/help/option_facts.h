// What the help, the manual page and the completions ask of an option,
// whatever language they are written in.
#pragma once

#include <optional>
#include <string>

#include "model/option.h"

// The option takes an argument that is stored as a value (not a flag).
bool takes_argument(const quorrel_option &opt);
// What help and usage show for the argument: the typestr, else the type
// name ("STRING", "INT", ...); empty for options without one.
std::string help_type_text(const quorrel_option &opt);
// What the help writes after "default=": the quoted default of an option
// with an argument, "on" or "off" for a flag; nothing for other options.
std::optional<std::string> help_default_text(const quorrel_option &opt);
