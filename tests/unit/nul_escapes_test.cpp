// Names that C would cut short: the escapes that stand for a NUL byte.
#include <gtest/gtest.h>

#include <string>

#include "gen/safe_text.h"
#include "model/nul_escapes.h"

namespace {

TEST(NulEscapes, FindsTheEscapeAsWritten) {
  struct Case {
    const char *text;
    const char *escape;
  };
  const Case cases[] = {
      {"g\\0x", "\\0"},         {"g\\00", "\\00"},       {"g\\0000", "\\000"},
      {"g\\x0", "\\x0"},        {"g\\x000g", "\\x000"},  {"\\x0\\0", "\\x0"},
      {"a\\\\\\0", "\\0"},      {"\\q\\0", "\\0"},       {"\\777\\0", "\\0"},
      {"plain", ""},            {"a\\\\0", ""},          {"\\u0000", ""},
      {"\\U00000000", ""},      {"\\x100", ""},          {"\\x", ""},
      {"\\01", ""},             {"\\x01", ""},           {"a\\", ""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(std::string(nul_escape(c.text)), c.escape) << c.text;
}

// Every short text of backslashes, digits and escape letters: a NUL escape
// is found exactly when the literal the generator writes holds a NUL.
TEST(NulEscapes, AgreeWithTheGeneratedLiterals) {
  const std::string alphabet = "\\0x1u8aF";
  std::string text;
  for (unsigned code = 0; code < 8u * 8 * 8 * 8 * 8; ++code) {
    text.clear();
    for (unsigned rest = code, i = 0; i < 5; ++i, rest /= 8)
      text += alphabet[rest % 8];
    const bool holds_nul = c_string_decode(c_string_safe(text)).find('\0') != std::string::npos;
    EXPECT_EQ(!nul_escape(text).empty(), holds_nul) << text;
  }
}

TEST(NulEscapes, ReportsTheFirstNameOfAnOption) {
  quorrel_option opt;
  opt.long_name = std::string("a");
  EXPECT_EQ(option_nul_escape_report(opt), "");
  opt.accepted_values.reset(new AcceptedValues);
  opt.accepted_values->insert("v\\x00");
  EXPECT_EQ(option_nul_escape_report(opt), "value 'v\\x00' holds the NUL escape '\\x00', where C would end it");
  opt.dependon = std::make_unique<std::string>("d\\0");
  EXPECT_EQ(option_nul_escape_report(opt), "dependon 'd\\0' holds the NUL escape '\\0', where C would end it");
  opt.long_name = std::string("a\\000b");
  EXPECT_EQ(option_nul_escape_report(opt), "long name 'a\\000b' holds the NUL escape '\\000', where C would end it");
}

}  // namespace
