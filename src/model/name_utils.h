// Turning names of the description into C identifiers and similar helpers.
#pragma once

#include <string>

#include "model/option.h"

// Names from the description and the tool's options become parts of C
// identifiers: every character that cannot stand in one ('-', '.', '/', a
// blank, ...) becomes '_', so no name can change the code around it.
std::string c_identifier(std::string text);
// Function and file names.
std::string canonize_names(const std::string &name);
// Group and mode names.
std::string canonize_name(const std::string &name);
// Enumeration constants of values: '-' becomes "MINUS_", '+' "PLUS_".
std::string canonize_enum(const std::string &value);
// The enumeration constant of an enum option's value: <var>_arg_<value>.
std::string enum_constant(const std::string &var_name, const std::string &value);
// Variable names of options.
std::string canonize_var(const std::string &long_name);
std::string to_upper(const std::string &text);
// The part after the last '/', else after the last backslash, else all.
std::string strip_path(const std::string &path);
bool string_contains(const std::optional<std::string> &text, const char *pattern);
