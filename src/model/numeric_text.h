// Numbers written in the description (defaults of numeric options): their
// form as the C conversions read them, and whether the option's type holds
// them.
#pragma once

#include <string>

// The parts of a number as strtol (base 0) or strtod read it. `sign` and
// `body` are offsets into the text: the sign, if any, follows the leading
// white space, and the body (the digits with their prefix) follows the sign.
struct NumberForm {
  std::string::size_type sign = std::string::npos;  // npos: no sign
  std::string::size_type body = 0;
  bool negative = false;
  bool hex = false;           // 0x or 0X prefix
  bool octal = false;         // integer body with a leading 0 and more digits
  bool point = false;         // a radix point
  bool exponent = false;      // e/E, or p/P after 0x
  bool nonzero = false;       // some digit before the exponent is not 0
};

// The form of a text that the conversion for its type accepts whole.
NumberForm number_form(const std::string &text);

// An integer text without a sign in hexadecimal or octal is a bit mask: it
// may take any value of the unsigned type of the member's width, and gives
// the member the signed value of the same bits.
inline bool is_bit_mask(const NumberForm &form) {
  return form.sign == std::string::npos && (form.hex || form.octal);
}
// The largest value of the signed integer type (on this machine).
unsigned long long signed_type_max(int type);

// True when the type is not numeric, or the text is a constant the type
// holds on this machine: not empty, accepted whole by the type's conversion,
// within the type's range (a bit mask: the unsigned type's), finite, and
// not a nonzero number that becomes 0. A float must survive both strtof and
// the conversion of the double constant that the generated code writes.
bool numeric_default_fits(const std::string &text, int type);

// Occurrence bounds are decimal digits of any length: compares their values
// (negative, zero or positive, as strcmp does).
int compare_decimal(const std::string &a, const std::string &b);
// The largest bound, INT_MAX, as decimal text.
std::string largest_bound();
