// Description text placed into a manual page prints as written and adds no
// markup: no request, no macro, no escape sequence of its own.
#include <gtest/gtest.h>

#include <string>

#include "docs/page_date.h"
#include "docs/roff_text.h"

namespace {

struct Case {
  std::string text;
  std::string expected;
};

TEST(RoffText, Escapes) {
  const Case cases[] = {
      {"plain words, (parentheses) and 3.5 digits", "plain words, (parentheses) and 3.5 digits"},
      {"", ""},
      // No request: a leading control character is made text.
      {".TH EVIL 1", "\\&.TH EVIL 1"},
      {"'br", "\\(aqbr"},
      {"..", "\\&.."},
      {" .not at the start", " .not at the start"},
      {"ends with a dot.", "ends with a dot."},
      // No escape sequence survives: every backslash is printed.
      {"\\fBbold\\fR", "\\(rsfBbold\\(rsfR"},
      {"\\", "\\(rs"},
      {"a\\\\b", "a\\(rs\\(rsb"},
      {"\\\"comment", "\\(rs\\(dqcomment"},
      {"\\n[.T] \\*[x] \\c", "\\(rsn[.T] \\(rs*[x] \\(rsc"},
      // Options and shell words keep their minus signs and quotes.
      {"--long-name -s", "\\-\\-long\\-name \\-s"},
      {"say \"hi\" 'there' `now`", "say \\(dqhi\\(dq \\(aqthere\\(aq \\(ganow\\(ga"},
      {"$(rm -rf /) ~user a^b", "$(rm \\-rf /) \\(tiuser a\\(hab"},
      // Line structure is the caller's: breaks and tabs become blanks.
      {"one\ntwo\r\n.three", "one two  .three"},
      {"tab\there", "tab here"},
      // Non-ASCII characters by their code points.
      {"caf\xc3\xa9", "caf\\[u00E9]"},
      {"\xe2\x80\x94 dash", "\\[u2014] dash"},
      {"\xf0\x9f\x98\x80", "\\[u1F600]"},
      {".\xc3\xa9", "\\&.\\[u00E9]"},
      // What is no valid UTF-8, and control characters, print a replacement.
      {"\xc3", "\\[uFFFD]"},
      {"\xc3(", "\\[uFFFD]("},
      {"\xe2\x80", "\\[uFFFD]\\[uFFFD]"},
      {"\xc0\xaf", "\\[uFFFD]\\[uFFFD]"},          // overlong '/'
      {"\xed\xa0\x80", "\\[uFFFD]\\[uFFFD]\\[uFFFD]"},  // a surrogate
      {"\xf4\x90\x80\x80", "\\[uFFFD]\\[uFFFD]\\[uFFFD]\\[uFFFD]"},  // past U+10FFFF
      {"\xff", "\\[uFFFD]"},
      {"bell\a and \x7f", "bell\\[uFFFD] and \\[uFFFD]"},
      {"\xc2\x85", "\\[uFFFD]"},  // a C1 control character
      {"\xc2\xa0", "\\[u00A0]"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(roff_escaped(c.text), c.expected) << c.text;
}

TEST(PageDate, FromSourceDateEpochOrNow) {
  struct DateCase {
    const char *epoch;
    std::time_t now;
    const char *expected;  // null: rejected
  };
  const DateCase cases[] = {
      {"0", 5, "1970-01-01"},
      {"1700000000", 0, "2023-11-14"},
      {"0001700000000", 0, "2023-11-14"},
      {"951782400", 0, "2000-02-29"},
      {"253402300799", 0, "9999-12-31"},
      {nullptr, 86400 * 365, "1971-01-01"},
      {"253402300800", 0, nullptr},
      {"99999999999999999999999", 0, nullptr},
      {"", 0, nullptr},
      {"-1", 0, nullptr},
      {"+5", 0, nullptr},
      {" 5", 0, nullptr},
      {"5 ", 0, nullptr},
      {"1.5", 0, nullptr},
      {"0x10", 0, nullptr},
      {"yesterday", 0, nullptr},
  };
  for (const DateCase &c : cases) {
    std::string error;
    const auto date = page_date(c.epoch, c.now, error);
    const std::string label = c.epoch ? c.epoch : "(unset)";
    if (c.expected) {
      ASSERT_TRUE(date) << label << ": " << error;
      EXPECT_EQ(*date, c.expected) << label;
    } else {
      EXPECT_FALSE(date) << label;
      EXPECT_NE(error.find("SOURCE_DATE_EPOCH"), std::string::npos) << label;
    }
  }
}

}  // namespace
