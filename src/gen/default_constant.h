// A numeric default as the C constant that initialises the member.
#pragma once

#include <string>

// The default text as written, except where C would read it otherwise or
// warn: a bit mask beyond the signed type gets a cast to the member's type
// (`(short) 0xFFFF`), a negative octal or hexadecimal number whose
// magnitude is unsigned in C becomes decimal, the least long long (or long)
// is written as (-MAX - 1); for the floating types a whole number that its
// integer constant would not give exactly (or octal-looking, which strtod
// reads as decimal) gets a radix point, a hexadecimal one its binary
// exponent `p0`, and a long double beyond the normal range of double the
// suffix L. The text must be a default the type holds
// (numeric_default_fits); other types keep it unchanged.
std::string numeric_default_constant(const std::string &text, int type);
