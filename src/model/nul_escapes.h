// Names of a description that C would cut short. The generated code writes
// a name's escapes as they are, and an escape that stands for a NUL byte
// (\0, \000, \x00, ...) ends the name there for the C program: a long name
// or value cut so can never be typed, and in a printf format the NUL is an
// error at the strict warning flags.
#pragma once

#include <string>
#include <string_view>

#include "model/option.h"

// The first escape of the text that stands for a NUL byte, as written
// there; empty when there is none. Escapes are read as the generated string
// literals read them: a backslash that starts no valid escape stands for
// itself, so "\\0" and "\u0000" hold none.
std::string_view nul_escape(std::string_view text);

// "KIND 'NAME' holds the NUL escape 'ESCAPE', where C would end it", or
// empty when the name holds none.
std::string nul_escape_report(const char *kind, const std::string &name);

// The report for the first name of the option that holds a NUL escape: its
// long name, group, mode, dependency or a value; empty when none does.
std::string option_nul_escape_report(const quorrel_option &opt);
