// Printing help texts that hold C escapes as the generated program would.
#pragma once

#include <string>

// Writes the text to standard output with backslash-n as a line break and
// backslash-quote as a quote, then a line break, and flushes.
void output_formatted_string(const std::string &text);
