// Printing help texts that hold C escapes as the generated program would.
#pragma once

#include <string>

// The text with backslash-n as a line break and backslash-quote as a quote.
std::string formatted_string(const std::string &text);
// Writes formatted_string(text) to standard output, then a line break, and
// flushes.
void output_formatted_string(const std::string &text);
