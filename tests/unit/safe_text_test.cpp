// Description text placed into generated C stays inside its comment,
// string literal or format; ordinary text comes back unchanged.
#include <gtest/gtest.h>

#include "gen/safe_text.h"

namespace {

struct Case {
  const char *text;
  const char *expected;
};

TEST(SafeText, StringLiterals) {
  const Case cases[] = {
      {"plain text, (default=`x')", "plain text, (default=`x')"},
      {"kept \\n and \\\" and \\t", "kept \\n and \\\" and \\t"},
      {"bare \" quote", "bare \\\" quote"},
      {"x\\\\\"); abort(); (\"", "x\\\\\\\"); abort(); (\\\""},  // doubled backslash, then a quote
      {"real\nbreak", "real\\nbreak"},
      {"ends in \\", "ends in \\\\"},
      {"what?" "?/", "what?\\?/"},  // a trigraph would be a backslash
      {"\\?" "?/", "\\?\\?/"},
      {"???", "?\\?\\?"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c_string_safe(c.text), c.expected) << c.text;
}

TEST(SafeText, CommentsAndFormats) {
  EXPECT_EQ(c_comment_safe("a normal description"), "a normal description");
  EXPECT_EQ(c_comment_safe("ends */ int x; /* here"), "ends *\\/ int x; /\\* here");
  EXPECT_EQ(c_comment_safe("what?" "?/"), "what?\\?/");
  EXPECT_EQ(c_format_safe("100% \"sure\""), "100%% \\\"sure\\\"");
}

}  // namespace
