// The rules that accept or reject an option definition, one case per rule.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <functional>
#include <memory>

#include "model/definitions.h"
#include "model/description.h"
#include "model/option_checks.h"
#include "model/status_codes.h"

namespace {

// A text held out of the record, as an optional one, for comparing.
std::optional<std::string> given(const std::unique_ptr<std::string> &text) {
  return text ? std::optional<std::string>(*text) : std::nullopt;
}

// Each test starts with its own description holding one group, "grp", and one mode, "md". Any
// other name, such as "nope", is therefore undefined.
class RulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    quorrel_add_group(description, "grp", "the group", 0);
    quorrel_add_mode(description, "md", nullptr);
  }

  Description description;
};

// Builds a new set of values for one record; the caller takes ownership, usually by moving it into
// accepted_values.
std::unique_ptr<AcceptedValues> values_of(std::initializer_list<const char *> list) {
  auto values = std::make_unique<AcceptedValues>();
  for (const char *v : list)
    values->insert(v);
  return values;
}

// One change to an otherwise valid option and the status it must give. group_option and
// mode_option tell the check whether the option is being defined as a group's or a mode's, which
// is separate from the names that fill puts in the record: a name without its flag is refused, and
// so is a flag without its name.
struct RuleCase {
  const char *name;
  std::function<void(quorrel_option &)> fill;
  bool group_option;
  bool mode_option;
  int expected;
};

TEST_F(RulesTest, CheckOptionStatusCodes) {
  // The bounds cases sit at the edges: 5 to 2 is reversed, but a maximum of "0" means no limit, so
  // 5 to 0 passes. 2147483648 is one more than a 32-bit int holds, while 002147483647 fits because
  // leading zeros don't count. In the escape cases the C++ literal "a\\0b" is the four characters
  // a, backslash, 0, b. Two backslashes before a 0 are an escaped backslash and a plain digit, so
  // that name is accepted.
  const RuleCase cases[] = {
      {"plain", [](quorrel_option &) {}, false, false, QUORREL_OK},
      {"empty long name", [](quorrel_option &o) { o.long_name = ""; }, false, false, FOUND_BUG},
      {"no description", [](quorrel_option &o) { o.description.reset(); }, false, false, FOUND_BUG},
      {"help", [](quorrel_option &o) { o.long_name = "help"; }, false, false, HELP_REDEFINED},
      {"version", [](quorrel_option &o) { o.long_name = "version"; }, false, false, VERSION_REDEFINED},
      {"group on plain option", [](quorrel_option &o) { o.group_name = std::make_unique<std::string>("grp"); }, false, false, NOT_GROUP_OPTION},
      {"unknown group", [](quorrel_option &o) { o.group_name = std::make_unique<std::string>("nope"); }, true, false, GROUP_UNDEFINED},
      {"group option without group", [](quorrel_option &) {}, true, false, SPECIFY_GROUP},
      {"mode on plain option", [](quorrel_option &o) { o.mode_name = std::make_unique<std::string>("md"); }, false, false, NOT_MODE_OPTION},
      {"unknown mode", [](quorrel_option &o) { o.mode_name = std::make_unique<std::string>("nope"); }, false, true, MODE_UNDEFINED},
      {"mode option without mode", [](quorrel_option &) {}, false, true, SPECIFY_MODE},
      {"flag without state", [](quorrel_option &o) { o.arg_type = ARG_FLAG; }, false, false, SPECIFY_FLAG_STAT},
      {"flag with required stated", [](quorrel_option &o) { o.arg_type = ARG_FLAG; o.flag_state = 1; o.required_explicit = true; }, false, false, NOT_ALLOWED},
      {"flag in a group", [](quorrel_option &o) { o.arg_type = ARG_FLAG; o.flag_state = 0; o.group_name = std::make_unique<std::string>("grp"); }, true, false, NOT_ALLOWED},
      {"flag with default", [](quorrel_option &o) { o.arg_type = ARG_FLAG; o.flag_state = 0; o.default_value = "1"; }, false, false, NOT_ALLOWED},
      {"flag multiple", [](quorrel_option &o) { o.arg_type = ARG_FLAG; o.flag_state = 0; o.multiple = true; }, false, false, NOT_ALLOWED},
      {"on for a non-flag", [](quorrel_option &o) { o.arg_type = ARG_INT; o.flag_state = 1; }, false, false, NOT_ALLOWED},
      {"enum without values", [](quorrel_option &o) { o.arg_type = ARG_ENUM; }, false, false, ENUM_WITHOUT_VALUES},
      {"int default 0x1F", [](quorrel_option &o) { o.arg_type = ARG_INT; o.default_value = "0x1F"; }, false, false, QUORREL_OK},
      {"int default 1.5", [](quorrel_option &o) { o.arg_type = ARG_INT; o.default_value = "1.5"; }, false, false, INVALID_DEFAULT_VALUE},
      {"double default 1e3", [](quorrel_option &o) { o.arg_type = ARG_DOUBLE; o.default_value = "1e3"; }, false, false, QUORREL_OK},
      {"empty numeric default", [](quorrel_option &o) { o.arg_type = ARG_LONG; o.default_value = ""; }, false, false, INVALID_DEFAULT_VALUE},
      {"empty string default", [](quorrel_option &o) { o.arg_type = ARG_STRING; o.default_value = ""; }, false, false, QUORREL_OK},
      {"short default out of range", [](quorrel_option &o) { o.arg_type = ARG_SHORT; o.default_value = "70000"; }, false, false, INVALID_DEFAULT_VALUE},
      {"bounds 5-2", [](quorrel_option &o) { o.multiple = true; o.multiple_min = std::make_unique<std::string>("5"); o.multiple_max = std::make_unique<std::string>("2"); }, false, false, OCCURRENCE_BOUNDS_REVERSED},
      {"bounds 5 to none", [](quorrel_option &o) { o.multiple = true; o.multiple_min = std::make_unique<std::string>("5"); o.multiple_max = std::make_unique<std::string>("0"); }, false, false, QUORREL_OK},
      {"bound beyond int", [](quorrel_option &o) { o.multiple = true; o.multiple_min = std::make_unique<std::string>("0"); o.multiple_max = std::make_unique<std::string>("2147483648"); }, false, false, OCCURRENCE_BOUND_TOO_LARGE},
      {"largest bound, leading zeros", [](quorrel_option &o) { o.multiple = true; o.multiple_min = std::make_unique<std::string>("002147483647"); o.multiple_max = std::make_unique<std::string>("2147483647"); }, false, false, QUORREL_OK},
      {"default not a value", [](quorrel_option &o) { o.accepted_values = values_of({"a", "b"}); o.default_value = "c"; }, false, false, INVALID_DEFAULT_VALUE},
      {"int values not numeric", [](quorrel_option &o) { o.arg_type = ARG_INT; o.accepted_values = values_of({"1", "x"}); }, false, false, INVALID_NUMERIC_VALUE},
      {"group and mode", [](quorrel_option &o) { o.group_name = std::make_unique<std::string>("grp"); o.mode_name = std::make_unique<std::string>("md"); }, true, true, FOUND_BUG},
      {"NUL escape in a long name", [](quorrel_option &o) { o.long_name = "a\\0b"; }, false, false, NUL_ESCAPE_IN_NAME},
      {"NUL escape in a group's name, before it is looked up", [](quorrel_option &o) { o.group_name = std::make_unique<std::string>("grp\\x00"); }, true, false, NUL_ESCAPE_IN_NAME},
      {"NUL escape in a value", [](quorrel_option &o) { o.accepted_values = values_of({"a", "b\\000"}); }, false, false, NUL_ESCAPE_IN_NAME},
      {"backslash pair before 0", [](quorrel_option &o) { o.long_name = "a\\\\0"; }, false, false, QUORREL_OK},
  };
  for (const RuleCase &c : cases) {
    // A fresh record for every case, since the check also writes into the record it is given.
    quorrel_option opt;
    opt.long_name = "opt";
    opt.description = "desc";
    // Runs after the valid name and description are set, so a case can overwrite or reset them.
    c.fill(opt);
    // The empty last argument frees neither automatic name, which is why "help" and "version" are
    // refused in this table.
    EXPECT_EQ(quorrel_check_option(description, opt, c.group_option, c.mode_option, {}), c.expected) << c.name;
  }
}

// Besides returning a status, the check fills in fields: the option leaves it optional, with the
// description of its group and a type taken from its values.
TEST_F(RulesTest, CheckOptionCompletesTheRecord) {
  quorrel_option opt;
  opt.long_name = "opt";
  opt.description = "desc";
  opt.group_name = std::make_unique<std::string>("grp");
  opt.accepted_values = values_of({"x"});
  // The fields below are worth comparing only after an accepted check, so a failure here ends the
  // test.
  ASSERT_EQ(quorrel_check_option(description, opt, true, false, {}), QUORREL_OK);
  EXPECT_EQ(opt.required, 0);
  EXPECT_TRUE(opt.required_explicit);
  EXPECT_EQ(opt.group_desc, "the group");
  EXPECT_EQ(opt.arg_type, ARG_STRING) << "values make a string option";
}

// The test leaves required_explicit unset and the check sets it itself. Setting it beforehand on a
// flag is refused with NOT_ALLOWED, as the status table shows.
TEST_F(RulesTest, FlagBecomesOptional) {
  quorrel_option opt;
  opt.long_name = "f";
  opt.description = "d";
  opt.arg_type = ARG_FLAG;
  opt.flag_state = 1;
  ASSERT_EQ(quorrel_check_option(description, opt, false, false, {}), QUORREL_OK);
  EXPECT_EQ(opt.required, 0);
  EXPECT_TRUE(opt.required_explicit);
}

// Each name is freed on its own: freeing "version" still leaves "help" refused, and the other way
// round. One record serves all four calls, with only its long name changed between them.
TEST_F(RulesTest, HelpAndVersionAllowedWhenTheirNamesAreFree) {
  AutomaticNamesFree help_free;
  help_free.help = true;
  AutomaticNamesFree version_free;
  version_free.version = true;
  quorrel_option opt;
  opt.long_name = "help";
  opt.description = "d";
  EXPECT_EQ(quorrel_check_option(description, opt, false, false, help_free), QUORREL_OK);
  EXPECT_EQ(quorrel_check_option(description, opt, false, false, version_free), HELP_REDEFINED);
  opt.long_name = "version";
  EXPECT_EQ(quorrel_check_option(description, opt, false, false, version_free), QUORREL_OK);
  EXPECT_EQ(quorrel_check_option(description, opt, false, false, help_free), VERSION_REDEFINED);
}

// Creating an option applies the same rules as checking one, and hands over a record only on
// success.
TEST_F(RulesTest, CreateOption) {
  std::unique_ptr<quorrel_option> opt;
  EXPECT_EQ(quorrel_create_option(description, opt, "", 'x', "d", ARG_NO, 0, 0, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, false, false), FOUND_BUG);
  EXPECT_EQ(quorrel_create_option(description, opt, "a", '-', "d", ARG_NO, 0, 0, nullptr, "nope", nullptr,
                                  nullptr, nullptr, false, false), GROUP_UNDEFINED);
  // Still empty after two refused calls, so a caller can't pick up a half-built option.
  EXPECT_FALSE(opt);
  EXPECT_EQ(quorrel_create_option(description, opt, "a", '-', "d", ARG_INT, -1, 1, "z", nullptr, nullptr,
                                  nullptr, nullptr, false, false), INVALID_DEFAULT_VALUE);
  // Accepted because the default "b" is one of the two values given. The same call without values
  // would have no list to match the default against.
  EXPECT_EQ(quorrel_create_option(description, opt, "a", '-', "d", ARG_NO, -1, 1, "b", nullptr, nullptr,
                                  nullptr, values_of({"a", "b"}), false, false), QUORREL_OK);
  ASSERT_TRUE(opt);
  // The '-' passed as the short name means there is none, and is stored as 0.
  EXPECT_EQ(opt->short_name, 0);
  // Passed as ARG_NO; the list of values turns it into a string option, as in the check above.
  EXPECT_EQ(opt->arg_type, ARG_STRING);
  EXPECT_EQ(opt->has_default, 1);
  EXPECT_TRUE(opt->required_explicit);
}

// Tests the form of a number, not its size. A text passes when the C conversion for its type would
// read it to the end, so what matters is where reading stops.
TEST(NumericValidity, FollowsTheCConversions) {
  EXPECT_TRUE(check_numeric_validity("anything", ARG_STRING));
  // An empty text passes here, yet an empty default for a numeric option is refused by the option
  // check. A caller that needs a number must rule out the empty text itself.
  EXPECT_TRUE(check_numeric_validity("", ARG_INT));
  // Leading blanks and a sign are part of what the conversion accepts; 017 is octal, so this reads
  // as -15.
  EXPECT_TRUE(check_numeric_validity("  -017", ARG_SHORT));
  // Twenty digits, more than a 64-bit long can hold. The option check does catch range, as with
  // 70000 for a short.
  EXPECT_TRUE(check_numeric_validity("99999999999999999999", ARG_LONG)) << "range is not checked";
  // Blanks are skipped only in front: reading stops after 12 and the trailing blank is left over.
  EXPECT_FALSE(check_numeric_validity("12 ", ARG_INT));
  // The leading 0 selects octal, where 8 is no digit, so reading stops after the 0.
  EXPECT_FALSE(check_numeric_validity("08", ARG_INT)) << "leading 0 means octal";
  EXPECT_TRUE(check_numeric_validity("-.5e-3", ARG_FLOAT));
  EXPECT_FALSE(check_numeric_validity("1.5", ARG_LONGLONG));
  // The length 3 keeps the NUL and the 2 in the string; seen as a C string it would end after "1"
  // and pass. The literal is split so that the 2 isn't read as part of the octal escape.
  EXPECT_FALSE(check_numeric_validity(std::string("1\0" "2", 3), ARG_INT));
}

}  // namespace
