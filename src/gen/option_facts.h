// What the generator's sections ask of an option, in one place.
#pragma once

#include <optional>
#include <string>

#include "model/option.h"

// The option's identifier; every option has one once the model is complete.
const std::string &var_of(const quorrel_option &opt);
// The option takes an argument that is stored as a value (not a flag).
bool takes_argument(const quorrel_option &opt);
// "ARG_STRING" and the like.
const char *type_constant_of(const quorrel_option &opt);
// "<parser>_<var>_values" for an option with accepted values, else "0".
std::string values_array_name(const std::string &parser, const quorrel_option &opt);
// What help and usage show for the argument: the typestr, else the type
// name ("STRING", "INT", ...); empty for options without one.
std::string help_type_text(const quorrel_option &opt);
// What the help writes after "default=": the quoted default of an option
// with an argument, "on" or "off" for a flag; nothing for other options.
std::optional<std::string> help_default_text(const quorrel_option &opt);
