// What the C writer's sections ask of an option, beside what the help asks.
#pragma once

#include <optional>
#include <string>

#include "help/option_facts.h"
#include "model/option.h"

// The option's identifier; every option has one once the model is complete.
const std::string &var_of(const quorrel_option &opt);
// "ARG_STRING" and the like.
const char *type_constant_of(const quorrel_option &opt);
// "<parser>_<var>_values" for an option with accepted values, else "0".
std::string values_array_name(const std::string &parser, const quorrel_option &opt);
