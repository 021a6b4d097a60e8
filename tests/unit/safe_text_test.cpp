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
      // Valid C escapes stay as written; any other backslash is doubled.
      {"\\t \\a \\' \\? \\\\", "\\t \\a \\' \\? \\\\"},
      {"\\0 \\101 \\377 \\0101", "\\0 \\101 \\377 \\0101"},
      {"\\x41 \\x0041 \\xff", "\\x41 \\x0041 \\xff"},
      // A universal character name becomes the octal escapes of its UTF-8
      // bytes, three digits each, so that a digit after it stays a digit.
      {"\\u00e9 \\u0024 \\U0001F600", "\\303\\251 \\044 \\360\\237\\230\\200"},
      {"\\u00e91\\u20AC7 \\\\u00e9", "\\303\\2511\\342\\202\\2547 \\\\u00e9"},
      {"\\q \\e \\8 \\%", "\\\\q \\\\e \\\\8 \\\\%"},
      {"\\x \\xg \\x22b \\x100 \\400", "\\\\x \\\\xg \\\\x22b \\\\x100 \\\\400"},
      {"\\u12 \\u0041 \\u0025 \\uD800 \\U00110000 \\U0000",
       "\\\\u12 \\\\u0041 \\\\u0025 \\\\uD800 \\\\U00110000 \\\\U0000"},
      {"carriage\rreturn", "carriage\\rreturn"},
      {"utf-8 \xc3\xa9, not \xc3 \xff \xed\xa0\x80", "utf-8 \xc3\xa9, not \\303 \\377 \\355\\240\\200"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c_string_safe(c.text), c.expected) << c.text;
}

TEST(SafeText, CommentsAndFormats) {
  EXPECT_EQ(c_comment_safe("a normal description"), "a normal description");
  EXPECT_EQ(c_comment_safe("ends */ int x; /* here"), "ends *\\/ int x; /\\* here");
  EXPECT_EQ(c_comment_safe("what?" "?/"), "what?\\?/");
  EXPECT_EQ(c_format_safe("100% \"sure\""), "100%% \\\"sure\\\"");
  // Escapes that stand for '%' must not start a directive either.
  EXPECT_EQ(c_format_safe("\\045d \\45s \\x25n \\x025 \\0451 \\u0025"),
            "%%d %%s %%n %% %%1 \\\\u0025");
  EXPECT_EQ(c_format_safe("\\u00e9%\\u0040"), "\\303\\251%%\\100");
}

TEST(SafeText, AppendingKeepsPairsAcrossTheJointSafe) {
  // What is appended to text ending in '?' or '*' cannot complete a
  // trigraph or end the comment with it.
  std::string literal = "why?";
  append_c_string_safe(literal, "?/ \"x\" ??");
  EXPECT_EQ(literal, "why?\\?/ \\\"x\\\" ?\\?");
  std::string comment = "/* a *";
  append_c_comment_safe(comment, "/ b ?");
  append_c_comment_safe(comment, "?");
  EXPECT_EQ(comment, "/* a *\\/ b ?\\?");
}

TEST(SafeText, IncludeNamesKeepTheirBackslashes) {
  // In a header name a backslash is no escape: "b\q.h" names that file.
  EXPECT_EQ(c_include_name_safe("b\\q"), "b\\q");
  EXPECT_EQ(c_include_name_safe("a\"b\nc\\"), "a\\\"b\\nc\\\\");
}

// Compilers read an #include line's name byte for byte: what can stand
// there comes back as it is, and what cannot is told.
TEST(SafeText, IncludeNamesThatCanAndCannotBeWritten) {
  for (const char *name : {"cmdline.h", "dir/2fa.h", "b\\q.h", "x\\.h", "q??x.h", "h\\\\",
                           "a b'c*d.h", "d/*x.h", "\xc3\xa9.h"}) {
    EXPECT_EQ(c_include_name_fault(name), nullptr) << name;
    EXPECT_EQ(c_include_name_safe(name), name);
  }
  const struct {
    const char *name;
    const char *fault;
  } faults[] = {
      {"dq\"x.h", "a double quote would end it"},
      {"nl\nx.h", "a line break would end the line"},
      {"cr\rx.h", "a line break would end the line"},
      {"q?\?=x.h", "a trigraph would be replaced in it"},
      {"q??\?/.h", "a trigraph would be replaced in it"},
      {"x.h\\", "its final backslash would escape the closing quote"},
      {"x.h\\\\\\", "its final backslash would escape the closing quote"},
  };
  for (const auto &c : faults)
    EXPECT_STREQ(c_include_name_fault(c.name), c.fault) << c.name;
  EXPECT_EQ(c_include_name_fault(std::string_view("x??\0", 4)), nullptr);
}

TEST(SafeText, DecodesLiteralsAsTheCompiler) {
  const Case cases[] = {
      {"a\\nb\\t\\\"\\\\\\?\\'", "a\nb\t\"\\?'"},
      {"\\101\\0101\\x41\\x0042", "A\b1AB"},
      {"\\u00e9\\U0001F600\\u0024", "\xc3\xa9\xf0\x9f\x98\x80$"},
      {"\\\\q", "\\q"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c_string_decode(c.text), c.expected) << c.text;
  EXPECT_EQ(c_string_decode("a\\0b"), std::string("a\0b", 3));
  EXPECT_EQ(c_string_printed("a\\0b"), "a");
}

TEST(SafeText, LongTextsBecomeCharArrays) {
  EXPECT_EQ(c_string_expression("short \\t"), "\"short \\t\"");
  const std::string limit(C_LITERAL_LIMIT, 'a');
  EXPECT_EQ(c_string_expression(limit), "\"" + limit + "\"");
  // Escapes count as the bytes they stand for.
  std::string escaped;
  for (std::string::size_type i = 0; i < C_LITERAL_LIMIT; ++i)
    escaped += "\\x41";
  EXPECT_EQ(c_string_expression(escaped), "\"" + escaped + "\"");
  const std::string over = c_string_expression(limit + "'\\\\\\n\\303");
  EXPECT_EQ(over.rfind("(const char []) {\n  'a', 'a',", 0), 0u) << over.substr(0, 40);
  EXPECT_NE(over.find("'a', '\\047',\n  '\\134', '\\012', '\\303',\n  0}"), std::string::npos)
      << over.substr(over.size() - 80);
}

}  // namespace
