// C99 compilers need accept no string literal longer than 4095 characters.
// Help rows and package texts of any length are written so that no literal
// exceeds that; the short texts of a description (names, values, defaults,
// type texts, dependencies, package name and version) land in literals and
// printf formats beside other text, so each is held to a smaller length.
#pragma once

class CmdlineParserCreator;

// Longest decoded length (as in a printf format, '%' counted twice) of one
// short text: the largest literal holding such texts holds two of them and
// fewer than 100 other characters.
constexpr unsigned long SHORT_TEXT_LIMIT = 1000;

// False after a message on standard error for each text that is too long
// ("FILE:LINE: ..." for an option's texts).
bool check_literal_lengths(CmdlineParserCreator &generator);
