// Turning names of the description into C identifiers and similar helpers.
#pragma once

#include <string>

#include "model/option.h"

// Every '-', '.' and '/' becomes '_' (function and file names).
std::string canonize_names(const std::string &name);
// Every blank, '-', '.' and '/' becomes '_' (group and mode names).
std::string canonize_name(const std::string &name);
// '-' becomes "MINUS_", '+' becomes "PLUS_" (enumeration constants).
std::string canonize_enum(const std::string &value);
// Every '-' and '.' becomes '_' (variable names of options).
std::string canonize_var(const std::string &long_name);
std::string to_upper(const std::string &text);
// The part after the last '/', else after the last backslash, else all.
std::string strip_path(const std::string &path);
bool is_numeric(const quorrel_option &opt);
bool string_contains(const opt_text &text, const char *pattern);
