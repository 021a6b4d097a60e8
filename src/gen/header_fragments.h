// What the header's fragments say of an enum option's values.
#pragma once

#include <string>

// The enumeration constant that stands for one accepted value of an enum
// option: VAR_arg_VALUE, with the value made an identifier.
std::string from_value_to_enum(const std::string &var_name, const std::string &value);
