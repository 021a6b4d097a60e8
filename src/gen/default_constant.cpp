#include "gen/default_constant.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "model/argsdef.h"
#include "model/numeric_text.h"

namespace {

// The negation of an integer constant stays signed when the magnitude's own
// constant is signed: decimal up to LLONG_MAX, octal and hexadecimal up to
// INT_MAX (beyond it they may be unsigned, and -0x80000000 is 2147483648).
// A bit mask beyond the signed type is cast to it: the constant is
// unsigned, and its conversion gives the value of the same bits without a
// warning.
std::string integer_constant(const std::string &text, int type, const NumberForm &form) {
  if (is_bit_mask(form)) {
    const unsigned long long bits = std::strtoull(text.c_str(), nullptr, 0);
    if (bits > signed_type_max(type))
      return std::string("(") + arg_types[type] + ") " + text.substr(form.body);
    return text;
  }
  if (!form.negative)
    return text;
  const long long value = std::strtoll(text.c_str(), nullptr, 0);
  if (value == LLONG_MIN) {
    const char *suffix = type == ARG_LONG && LONG_MAX == LLONG_MAX ? "L" : "LL";
    return "(-" + std::to_string(LLONG_MAX) + suffix + " - 1)";
  }
  if ((form.hex || form.octal) && value < -static_cast<long long>(INT_MAX))
    return std::to_string(value);
  return text;
}

template <typename T>
bool holds_exactly(unsigned long long whole) {
  const T converted = static_cast<T>(whole);
  return converted < static_cast<T>(18446744073709551616.0L) &&
         static_cast<unsigned long long>(converted) == whole;
}

// A whole number's integer constant gives the floating member the number
// itself: a signed integer constant (decimal up to LLONG_MAX; hexadecimal
// when positive, or else up to INT_MAX, as negating an unsigned one wraps)
// whose value the type holds exactly, as clang checks.
bool exact_integer_constant(const std::string &text, int type, const NumberForm &form) {
  errno = 0;
  const unsigned long long whole =
      std::strtoull(text.c_str() + form.body, nullptr, form.hex ? 16 : 10);
  const unsigned long long largest_signed =
      form.hex && form.negative ? INT_MAX : form.hex ? ULLONG_MAX : LLONG_MAX;
  if (errno == ERANGE || whole > largest_signed)
    return false;
  switch (type) {
    case ARG_FLOAT: return holds_exactly<float>(whole);
    case ARG_DOUBLE: return holds_exactly<double>(whole);
    default: return holds_exactly<long double>(whole);
  }
}

// Beyond the normal range of double: a double constant would overflow, or
// underflow to zero or to a subnormal that loses the value's digits.
bool beyond_double(const std::string &text) {
  const double value = std::strtod(text.c_str(), nullptr);
  const long double exact = std::strtold(text.c_str(), nullptr);
  return !std::isfinite(value) || (exact != 0 && std::fabs(value) < DBL_MIN);
}

// A whole number with a leading 0 is octal in C, decimal for strtod: the
// two agree only up to 7 (and 08 or 09 is no C constant at all).
bool octal_differs(const std::string &text, const NumberForm &form) {
  const std::string::size_type first = std::min(text.find_first_not_of('0', form.body), text.size());
  const std::string rest = text.substr(first);
  return rest.size() > 1 || (rest.size() == 1 && rest[0] >= '8');
}

std::string floating_constant(const std::string &text, int type, const NumberForm &form) {
  std::string constant = text;
  bool repaired = false;
  const bool whole = !form.point && !form.exponent;
  // A negative zero as an integer constant loses its sign.
  const bool negative_zero = whole && form.negative && !form.nonzero;
  if (negative_zero ||
      (form.hex ? !form.exponent && (form.point || !exact_integer_constant(text, type, form))
                : whole && (form.octal ? octal_differs(text, form)
                                       : !exact_integer_constant(text, type, form)))) {
    constant += form.hex ? "p0" : ".";
    repaired = true;
  }
  // A repaired long double keeps all its digits as well.
  if (type == ARG_LONGDOUBLE && (repaired || beyond_double(text)))
    constant += "L";
  return constant;
}

}  // namespace

std::string numeric_default_constant(const std::string &text, int type) {
  if (!is_numeric_type(type))
    return text;
  const NumberForm form = number_form(text);
  return is_floating_type(type) ? floating_constant(text, type, form)
                                : integer_constant(text, type, form);
}
