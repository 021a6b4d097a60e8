// C99 compilers need accept no string literal longer than 4095 characters.
// Help rows and package texts of any length are written so that no literal
// exceeds that. Values, defaults, the package name and the version each
// stand alone in a literal and are held to that length; long names, group
// names and dependencies land in printf formats beside another name and
// fixed text, and are held to a smaller one.
#pragma once

struct Description;
struct HelpFacts;

// Longest decoded length of a name in a format ('%' counted twice): the
// largest format holding names holds two and fewer than 100 other
// characters.
constexpr unsigned long NAME_TEXT_LIMIT = 1000;

// False after a message on standard error for each text that is too long
// ("FILE:LINE: ..." for an option's texts).
bool check_literal_lengths(const Description &description, const HelpFacts &help);
