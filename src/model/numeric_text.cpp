#include "model/numeric_text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "model/argsdef.h"
#include "model/option_checks.h"

namespace {

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The range of a bit mask: the unsigned type of the member's width.
bool bit_mask_fits(unsigned long long bits, int type) {
  switch (type) {
    case ARG_INT: return bits <= UINT_MAX;
    case ARG_SHORT: return bits <= USHRT_MAX;
    case ARG_LONG: return bits <= ULONG_MAX;
    default: return true;  // long long: strtoull has checked its range
  }
}

bool integer_fits(long long value, int type) {
  switch (type) {
    case ARG_INT: return value >= INT_MIN && value <= INT_MAX;
    case ARG_SHORT: return value >= SHRT_MIN && value <= SHRT_MAX;
    case ARG_LONG: return value >= LONG_MIN && value <= LONG_MAX;
    default: return true;  // long long: strtoll has checked its range
  }
}

// A double constant converted to float: finite unless its magnitude reaches
// the midpoint between FLT_MAX and the next power of two, which rounds to
// infinity.
bool float_conversion_finite(double value) {
  const double midpoint = std::ldexp(1.0, FLT_MAX_EXP) - std::ldexp(1.0, FLT_MAX_EXP - FLT_MANT_DIG - 1);
  return std::fabs(value) < midpoint;
}

}  // namespace

NumberForm number_form(const std::string &text) {
  NumberForm form;
  std::string::size_type at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
    ++at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    form.sign = at;
    form.negative = text[at] == '-';
    ++at;
  }
  form.body = at;
  if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
    form.hex = true;
    at += 2;
  } else if (at + 1 < text.size() && text[at] == '0' && is_digit(text[at + 1])) {
    form.octal = true;
  }
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (form.hex ? (c == 'p' || c == 'P') : (c == 'e' || c == 'E')) {
      form.exponent = true;
      break;
    }
    if (c == '.')
      form.point = true;
    else if (c != '0')
      form.nonzero = true;
  }
  return form;
}

bool numeric_default_fits(const std::string &text, int type) {
  if (!is_numeric_type(type))
    return true;
  if (text.empty())
    return false;
  // The conversion that gives the value also tells whether the whole text
  // is a number (as check_numeric_validity does: the end pointers agree).
  const char *start = text.c_str();
  const char *const text_end = start + text.size();
  char *end = nullptr;
  errno = 0;
  if (!is_floating_type(type)) {
    if (is_bit_mask(number_form(text))) {
      const unsigned long long bits = std::strtoull(start, &end, 0);
      return end == text_end && errno != ERANGE && bit_mask_fits(bits, type);
    }
    const long long value = std::strtoll(start, &end, 0);
    return end == text_end && errno != ERANGE && integer_fits(value, type);
  }

  // Overflow gives an infinity, underflow a zero (or a subnormal, which is
  // a value like any other).
  if (type == ARG_LONGDOUBLE) {
    if (!check_numeric_validity(text, type))
      return false;
    const bool nonzero = number_form(text).nonzero;
    const long double value = std::strtold(start, nullptr);
    return std::isfinite(value) && (value != 0 || !nonzero);
  }
  const double value = std::strtod(start, &end);
  if (end != text_end)
    return false;
  const bool nonzero = number_form(text).nonzero;
  if (!std::isfinite(value) || (value == 0 && nonzero))
    return false;
  if (type == ARG_DOUBLE)
    return true;
  if (!float_conversion_finite(value))
    return false;
  const float single = std::strtof(start, nullptr);
  const float converted = static_cast<float>(value);
  return std::isfinite(single) && (!nonzero || (single != 0 && converted != 0));
}

unsigned long long signed_type_max(int type) {
  switch (type) {
    case ARG_INT: return INT_MAX;
    case ARG_SHORT: return SHRT_MAX;
    case ARG_LONG: return LONG_MAX;
    default: return LLONG_MAX;
  }
}

int compare_decimal(const std::string &a, const std::string &b) {
  const std::string::size_type a_first = std::min(a.find_first_not_of('0'), a.size());
  const std::string::size_type b_first = std::min(b.find_first_not_of('0'), b.size());
  const std::string::size_type a_length = a.size() - a_first;
  const std::string::size_type b_length = b.size() - b_first;
  if (a_length != b_length)
    return a_length < b_length ? -1 : 1;
  return a.compare(a_first, a_length, b, b_first, b_length);
}

std::string largest_bound() { return std::to_string(INT_MAX); }
