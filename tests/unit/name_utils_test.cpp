// Names made into C identifiers, and the accepted-values texts.
#include <gtest/gtest.h>

#include "model/acceptedvalues.h"
#include "model/name_utils.h"

namespace {

// Punctuation is replaced one character at a time, never dropped or merged, so the length survives
// in canonize_var: the five characters ();, and their neighbours in "x;abort();y" give one
// underscore before abort and three after it.
TEST(NameUtils, Identifiers) {
  EXPECT_EQ(canonize_names("my-parser.x/y"), "my_parser_x_y");
  EXPECT_EQ(canonize_name("my group.x-y/z"), "my_group_x_y_z");
  EXPECT_EQ(canonize_var("long-name.x"), "long_name_x");
  // canonize_enum spells a sign out instead of flattening it, so "a-b" and "a+b" stay two
  // different constants.
  EXPECT_EQ(canonize_enum("a-b+c"), "aMINUS_bPLUS_c");
  EXPECT_EQ(canonize_enum("-one"), "MINUS_one");
  // Nothing from a description can reach the code as more than a name.
  EXPECT_EQ(canonize_var("x;abort();y"), "x_abort___y");
  EXPECT_EQ(canonize_enum("a b}; int x"), "a_b___int_x");
  EXPECT_EQ(canonize_names("cli\n#define X"), "cli__define_X");
  EXPECT_EQ(to_upper("cmd_line-1"), "CMD_LINE-1");
}

TEST(NameUtils, StripPath) {
  EXPECT_EQ(strip_path("dir/sub/cli"), "cli");
  EXPECT_EQ(strip_path("dir\\cli"), "cli");
  EXPECT_EQ(strip_path("a\\b/c"), "c") << "a slash wins over a backslash";
  EXPECT_EQ(strip_path("cli"), "cli");
  // Nothing follows the trailing slash, so the result is empty rather than the last directory.
  EXPECT_EQ(strip_path("dir/"), "");
}

TEST(NameUtils, StringContains) {
  // An absent text contains nothing; it must not be read as an empty string or dereferenced.
  EXPECT_FALSE(string_contains(std::nullopt, "x"));
  EXPECT_TRUE(string_contains(std::string("a --no-help b"), "--no-help"));
  EXPECT_FALSE(string_contains(std::string("--no-hel"), "--no-help"));
}

TEST(AcceptedValues, KeepsOrderAndDuplicates) {
  AcceptedValues values;
  EXPECT_EQ(values.toString(false), "");
  for (const char *v : {"x", "y", "z", "x"})
    values.insert(v);
  EXPECT_EQ(values.toString(false), "\"x\", \"y\", \"z\", \"x\"");
  // With true each quote gains a backslash, the form needed inside a C string literal.
  EXPECT_EQ(values.toString(true), "\\\"x\\\", \\\"y\\\", \\\"z\\\", \\\"x\\\"");
  EXPECT_TRUE(values.contains("x"));
  EXPECT_FALSE(values.contains("X"));
  EXPECT_EQ(values.size(), 4u);
}

}  // namespace
