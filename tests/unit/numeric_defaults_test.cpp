// Defaults of numeric options: which texts the member's type holds, and the
// constant each is written as (unchanged wherever C reads the text as the
// conversions do).
#include <gtest/gtest.h>

#include <string>

#include "gen/default_constant.h"
#include "model/argsdef.h"
#include "model/numeric_text.h"

namespace {

// Pins down two questions about the default of a numeric option: whether its text fits the
// member's type, and how that text must be spelled as a C constant. Each question has its own
// table and a loop that passes text and type to one function. The integer rows for ARG_LONG count
// on a long of 64 bits, and the largest long double rows on an exponent range wider than that of
// double.
struct FitCase {
  const char *text;
  int type;
  bool fits;
};

TEST(NumericDefaults, TheTypeHoldsTheValue) {
  // Octal and hexadecimal texts without a sign may fill the unsigned width: 037777777777 is 2^32 -
  // 1 and fits an int, 040000000000 is 2^32 and does not. For floating types a nonzero text that
  // rounds to zero is refused, as 2e-324 is, being less than half the least subnormal double,
  // while a written zero such as 0e0 fits.
  const FitCase cases[] = {
      {"2147483647", ARG_INT, true},
      {"-2147483648", ARG_INT, true},
      {"2147483648", ARG_INT, false},
      {"0x7fffffff", ARG_INT, true},
      {"-32768", ARG_SHORT, true},
      {"32768", ARG_SHORT, false},
      {"-0x8000000000000000", ARG_LONGLONG, true},
      {"9223372036854775808", ARG_LONG, false},
      // a bit mask: any value of the unsigned type of the same width
      {"0xffffffff", ARG_INT, true},
      {"037777777777", ARG_INT, true},
      {"0x100000000", ARG_INT, false},
      {"040000000000", ARG_INT, false},
      {"4294967295", ARG_INT, false},  // decimal: the signed range
      {"-0x80000000", ARG_INT, true},
      {"-0x80000001", ARG_INT, false},  // a sign: the signed range
      {"+0xffffffff", ARG_INT, false},
      {" 0xffffffff", ARG_INT, true},
      {"0xFFFF", ARG_SHORT, true},
      {"0x10000", ARG_SHORT, false},
      {"0xffffffffffffffff", ARG_LONG, true},
      {"0x10000000000000000", ARG_LONG, false},
      {"0x8000000000000000", ARG_LONGLONG, true},
      {"01777777777777777777777", ARG_LONGLONG, true},
      {"0x10000000000000000", ARG_LONGLONG, false},
      {"0x1g", ARG_INT, false},
      {" +7", ARG_INT, true},
      {"", ARG_FLOAT, false},
      {"", ARG_STRING, true},
      {"3.40282347e38", ARG_FLOAT, true},
      {"3.4028235677973366e38", ARG_FLOAT, false},  // rounds to infinity as a float
      {"3.5e38", ARG_FLOAT, false},
      {"1.4e-45", ARG_FLOAT, true},  // the least subnormal float
      {"1e-46", ARG_FLOAT, false},
      {"1e308", ARG_DOUBLE, true},
      {"5e-324", ARG_DOUBLE, true},
      {"2e-324", ARG_DOUBLE, false},
      {"0e0", ARG_DOUBLE, true},
      {"-0x0.0p3", ARG_DOUBLE, true},
      {"0x1p-1075", ARG_DOUBLE, false},
      {"infinity", ARG_DOUBLE, false},
      {"nan(1)", ARG_LONGDOUBLE, false},
      {"1e4000", ARG_LONGDOUBLE, true},
      {"1e-4940", ARG_LONGDOUBLE, true},
      {"1e-5000", ARG_LONGDOUBLE, false},
  };
  for (const FitCase &c : cases)
    EXPECT_EQ(numeric_default_fits(c.text, c.type), c.fits) << c.text << " type " << c.type;
}

// The constant is compared as exact text, so leading blanks and a sign count: " 017" keeps its
// blank, while " 0x80000000" loses it behind the cast.
struct ConstantCase {
  const char *text;
  int type;
  const char *constant;
};

TEST(NumericDefaults, WrittenAsCReadsThem) {
  // C has no negative literals, only a minus applied to a positive one. 9223372036854775808 fits
  // no signed 64-bit type, hence the form (-max - 1); 0x80000000 is an unsigned int whose negation
  // stays positive, hence the decimal -2147483648. For floating types, 010 would be octal eight,
  // so a point makes it ten, and an integer -0 would lose its sign. A hexadecimal fraction needs
  // an exponent, hence p0, and 1e400 needs the L because it is beyond double.
  const ConstantCase cases[] = {
      // as written
      {"-2147483648", ARG_INT, "-2147483648"},
      {"-0x7fffffff", ARG_LONG, "-0x7fffffff"},
      {"0xffffffff", ARG_LONG, "0xffffffff"},
      {" 017", ARG_SHORT, " 017"},
      {"1.5", ARG_FLOAT, "1.5"},
      {"16777216", ARG_FLOAT, "16777216"},
      {"0x10", ARG_DOUBLE, "0x10"},
      {"9007199254740992", ARG_DOUBLE, "9007199254740992"},
      {"1e300", ARG_LONGDOUBLE, "1e300"},
      {"1e-300", ARG_LONGDOUBLE, "1e-300"},
      {"0", ARG_LONGDOUBLE, "0"},
      {"abc", ARG_STRING, "abc"},
      // what C would read otherwise
      {"-9223372036854775808", ARG_LONG, "(-9223372036854775807L - 1)"},
      {"-9223372036854775808", ARG_LONGLONG, "(-9223372036854775807LL - 1)"},
      {"-0x8000000000000000", ARG_LONGLONG, "(-9223372036854775807LL - 1)"},
      {"-0x80000000", ARG_LONG, "-2147483648"},
      {"0xFFFF", ARG_SHORT, "(short) 0xFFFF"},
      {"0x7fff", ARG_SHORT, "0x7fff"},
      {"0xffffffff", ARG_INT, "(int) 0xffffffff"},
      {"020000000000", ARG_INT, "(int) 020000000000"},
      {" 0x80000000", ARG_INT, "(int) 0x80000000"},
      {"0xffffffffffffffff", ARG_LONG, "(long) 0xffffffffffffffff"},
      {"0x8000000000000000", ARG_LONGLONG, "(long long int) 0x8000000000000000"},
      {"-020000000000", ARG_LONGLONG, "-2147483648"},
      {"010", ARG_DOUBLE, "010."},
      {"08", ARG_FLOAT, "08."},
      {"007", ARG_DOUBLE, "007"},
      {"+00", ARG_DOUBLE, "+00"},
      {"16777217", ARG_FLOAT, "16777217."},
      {"99999999999999999999999", ARG_DOUBLE, "99999999999999999999999."},
      {"0x1.8", ARG_DOUBLE, "0x1.8p0"},
      {"0x1000001", ARG_FLOAT, "0x1000001p0"},
      {"-0x80000000", ARG_DOUBLE, "-0x80000000p0"},
      {"-0x7fffffff", ARG_DOUBLE, "-0x7fffffff"},
      {"0xffffffff", ARG_DOUBLE, "0xffffffff"},
      {"-0", ARG_FLOAT, "-0."},
      {" -0x0", ARG_DOUBLE, " -0x0p0"},
      {"1e400", ARG_LONGDOUBLE, "1e400L"},
      {"-1e-400", ARG_LONGDOUBLE, "-1e-400L"},
      {"1e-310", ARG_LONGDOUBLE, "1e-310L"},
      {"123456789012345678901", ARG_LONGDOUBLE, "123456789012345678901.L"},
  };
  // The type is printed as its number, which tells apart rows that share a text, such as
  // 0xffffffff for ARG_INT, ARG_LONG and ARG_DOUBLE.
  for (const ConstantCase &c : cases)
    EXPECT_EQ(numeric_default_constant(c.text, c.type), c.constant) << c.text << " type " << c.type;
}

}  // namespace
