// Printing help texts that hold C escapes as the generated program would.
#pragma once

#include <string>
#include <string_view>

// What the generated program prints with "%s" for a text that the generator
// writes into a string literal: the literal's bytes as the C compiler makes
// them, up to a NUL byte.
std::string printed_text(const std::string &text);

// Appends printed_text of the text and a line break.
void append_printed_line(std::string &out, std::string_view text);
