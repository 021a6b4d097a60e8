// Printing help texts that hold C escapes as the generated program would.
#pragma once

#include <string>

// The text as the generated program prints it: backslash-n becomes a line
// break and backslash-quote a quote.
std::string formatted_text(const std::string &text);
// Writes formatted_text of the text to standard output, then a line break,
// and flushes.
void output_formatted_string(const std::string &text);
