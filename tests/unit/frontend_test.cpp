// Descriptions read into the model: what each statement leaves there.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <string>
#include <vector>

#include "lang/frontend.h"
#include "model/description.h"

namespace {

// A text held out of the record, as an optional one, for comparing.
std::optional<std::string> given(const std::unique_ptr<std::string> &text) {
  // An absent text becomes nullopt, so it differs from an empty one, and comparing it with a
  // string fails the check instead of dereferencing null.
  return text ? std::optional<std::string>(*text) : std::nullopt;
}

class FrontendTest : public ::testing::Test {
 protected:
  // Parses the text into a fresh description; the reports on standard
  // error are returned in `errors`.
  int parse(const std::string &text, const ParseContext &context = {}) {
    // Each call replaces the description, so a reference obtained from option() is dangling after
    // the next parse.
    description = std::make_unique<Description>();
    ::testing::internal::CaptureStderr();
    int result = quorrel_parse_buffer(text.data(), text.size(), context, *description);
    // Every capture has to be ended before the next one starts, since googletest allows one stderr
    // capture at a time. Nothing between the two calls may return early.
    errors = ::testing::internal::GetCapturedStderr();
    return result;
  }

  // The index is not checked against the list, so a test has to establish first that the parse
  // gave enough options. The reference points into the current description.
  const quorrel_option &option(std::size_t index) {
    auto it = description->options.begin();
    std::advance(it, index);
    return **it;
  }

  // Null until the first parse; the tests read it only after calling parse.
  std::unique_ptr<Description> description;
  std::string errors;
};

TEST_F(FrontendTest, EmptyFileIsValid) {
  EXPECT_EQ(parse(""), 0);
  EXPECT_TRUE(description->options.empty());
  // Comments, blank lines, tabs and a carriage return before the line feed count as nothing at
  // all, so this is as valid as the empty file.
  EXPECT_EQ(parse("# only a comment\n\n  \t\r\n"), 0);
}

TEST_F(FrontendTest, OptionPropertiesFillTheRecord) {
  // A failed parse would leave fewer options than the checks below read, so these two conditions
  // are ASSERTs. The captured report is printed on failure.
  ASSERT_EQ(parse("package \"p\"\n"
                  "option \"my-opt\" m \"desc\"\n"
                  "  int typestr=\"N\" default=\"3\" details=\"more\" dependon=\"other\"\n"
                  "  argoptional hidden multiple(2-5) optional\n"
                  "option \"other\" - \"d\" values=\"a\",\"b\" values=\"c\" required\n"),
            0) << errors;
  ASSERT_EQ(description->options.size(), 2u);
  const quorrel_option &a = option(0);
  EXPECT_EQ(a.short_name, 'm');
  EXPECT_EQ(a.long_name, "my-opt");
  EXPECT_EQ(a.arg_type, ARG_INT);
  EXPECT_EQ(given(a.typestr), "N");
  EXPECT_EQ(a.default_value, "3");
  EXPECT_EQ(a.has_default, 1);
  EXPECT_EQ(given(a.details), "more");
  EXPECT_EQ(given(a.dependon), "other");
  EXPECT_TRUE(a.arg_optional && a.hidden && a.multiple);
  // The bounds of multiple(2-5) are kept as text, not as numbers.
  EXPECT_EQ(given(a.multiple_min), "2");
  EXPECT_EQ(given(a.multiple_max), "5");
  EXPECT_EQ(a.required, 0);
  EXPECT_EQ(a.line_number, 2);
  // An option that is not a flag has the state -1, which keeps it apart from a flag that is off or
  // on.
  EXPECT_EQ(a.flag_state, -1);

  const quorrel_option &b = option(1);
  // A dash in place of the letter is stored as 0, which the code reading the record tests for.
  EXPECT_EQ(b.short_name, 0);
  ASSERT_TRUE(b.accepted_values);
  EXPECT_EQ(b.accepted_values->toString(false), "\"c\"") << "a later values list replaces";
  // No type is written for this option; one with a values list and no type takes a string.
  EXPECT_EQ(b.arg_type, ARG_STRING);
  EXPECT_EQ(b.line_number, 5);
  EXPECT_EQ(description->package, "p");
}

TEST_F(FrontendTest, MultipleRanges) {
  struct Case {
    const char *range;
    const char *min;
    const char *max;
  };
  // A bound left out is stored as "0", so "(03-)" gives 03 and 0, and "(-7)" gives 0 and 7. A
  // single number sets both bounds. The digits are kept as written, which is why 03 does not turn
  // into 3.
  const Case cases[] = {{"", "0", "0"},     {"(3)", "3", "3"},      {"(03-)", "03", "0"},
                        {"(-7)", "0", "7"}, {"(1-10)", "1", "10"}};
  for (const Case &c : cases) {
    ASSERT_EQ(parse(std::string("option \"o\" - \"d\" multiple") + c.range + "\n"), 0) << c.range;
    EXPECT_EQ(given(option(0).multiple_min), c.min) << c.range;
    EXPECT_EQ(given(option(0).multiple_max), c.max) << c.range;
  }
  EXPECT_NE(parse("option \"o\" - \"d\" multiple(1 - 2)\n"), 0) << "no blanks in a range";
}

TEST_F(FrontendTest, FreeTextPlacement) {
  // Text before the first option is held until that option arrives, and later text goes to the
  // option already read. Neighbouring texts are joined with nothing between them.
  ASSERT_EQ(parse("text \"a\" text \"b\"\n"
                  "option \"one\" - \"d\"\n"
                  "text \"c\" text \"d\"\n"
                  "defgroup \"g\"\n"
                  "groupoption \"two\" - \"d\" group=\"g\"\n"
                  "text \"e\"\n"),
            0) << errors;
  EXPECT_EQ(given(option(0).text_before), "ab");
  EXPECT_EQ(given(option(0).text_after), "cd");
  // The texts "c" and "d" stand between the two options but belong to the first, so the second has
  // nothing before it.
  EXPECT_FALSE(option(1).text_before);
  EXPECT_EQ(given(option(1).text_after), "e") << "text follows the option written before it";
  // Pending text is what still waits for an option; here every piece has found one.
  EXPECT_FALSE(description->pending_text);
}

TEST_F(FrontendTest, StringEscapes) {
  const std::string text = "purpose \"a\\nb \\\\n \\\"q\\\" x\\\ny\n\nz\"\n";
  ASSERT_EQ(parse(text), 0) << errors;
  // Only some escapes are resolved while reading. \n becomes a line feed and a backslash at the
  // end of a line joins it with the next, while an escaped backslash or quote keeps its backslash.
  // Line breaks inside the quotes stay in the text.
  EXPECT_EQ(description->purpose, "a\nb \\\\n \\\"q\\\" xy\n\nz");
  // The line count goes on after the line breaks in the string.
  EXPECT_NE(parse(text + "!"), 0);
  EXPECT_EQ(errors, "quorrel:5: syntax error !\nquorrel:5: !\nquorrel:5: ^\n");
}

TEST_F(FrontendTest, KeywordsRunOnIntoLetters) {
  // "ono" is the keyword on followed by the letter o: not a valid statement.
  EXPECT_NE(parse("option \"a\" - \"d\" flag ono\n"), 0);
  // The scanner has already taken "on", so the report names only the letter left over.
  EXPECT_EQ(errors, "quorrel:1: syntax error o\n");
  EXPECT_NE(parse("optionx"), 0);
}

TEST_F(FrontendTest, SectionsGroupsAndModes) {
  ASSERT_EQ(parse("section \"S\" sectiondesc=\"about S\"\n"
                  "defgroup \"zz\" groupdesc=\"last\" yes\n"
                  "defgroup \"aa\"\n"
                  "defmode \"m\" modedesc=\"a mode\"\n"
                  "modeoption \"x\" - \"d\" mode=\"m\"\n"),
            0) << errors;
  std::vector<std::string> groups;
  for (const auto &g : description->groups)
    groups.push_back(g.first);
  // The file defines zz first, yet the groups come out in name order.
  EXPECT_EQ(groups, (std::vector<std::string>{"aa", "zz"}));
  // The word yes after the description is what makes the group required.
  EXPECT_TRUE(description->groups["zz"].required);
  EXPECT_EQ(description->groups["zz"].desc, "last");
  EXPECT_EQ(description->groups["aa"].desc, "");
  // The section's name and description are copied into each option that follows it, and a mode's
  // description into its options, so the record can be read without looking them up.
  EXPECT_EQ(option(0).section, "S");
  EXPECT_EQ(option(0).section_desc, "about S");
  EXPECT_EQ(option(0).mode_desc, "a mode");
}

// An option named help (version) is accepted when the tool's command line
// or an args statement read before it says --no-help (--no-version).
TEST_F(FrontendTest, HelpAndVersionMayBeDefinedWhenTheToolIsToldSo) {
  ParseContext tool_no_help;
  tool_no_help.no_help = true;
  ParseContext tool_no_version;
  tool_no_version.no_version = true;
  struct Case {
    const char *text;
    ParseContext context;
    const char *errors;
  } cases[] = {
      {"option \"help\" - \"d\"\n", {}, "quorrel:1: if you want to redefine --help, please use option --no-help\n"},
      {"option \"help\" - \"d\"\n", tool_no_help, ""},
      {"option \"help\" - \"d\"\n", tool_no_version, "quorrel:1: if you want to redefine --help, please use option --no-help\n"},
      {"args \"-C --no-help\"\noption \"help\" - \"d\"\n", {}, ""},
      {"option \"help\" - \"d\"\nargs \"--no-help\"\n", {}, "quorrel:1: if you want to redefine --help, please use option --no-help\n"},
      {"args \"--no-hel\"\noption \"help\" - \"d\"\n", {}, "quorrel:2: if you want to redefine --help, please use option --no-help\n"},
      {"option \"version\" - \"d\"\n", tool_no_version, ""},
      {"args \"--no-version\"\noption \"version\" - \"d\"\n", tool_no_help, ""},
  };
  for (const Case &c : cases) {
    // The result is left unused, since the captured text tells the outcome: it is empty exactly
    // for the cases expected to be accepted.
    parse(c.text, c.context);
    EXPECT_EQ(errors, c.errors) << c.text;
  }
}

TEST_F(FrontendTest, ParsingAgainStartsAfresh) {
  // The input ends inside an open string, which leaves the scanner in the middle of a token. The
  // next parse must not start from there.
  EXPECT_NE(parse("option \"a\" - \"unterminated"), 0);
  // At the end of the input there is no offending text to quote, so the message ends with a blank.
  EXPECT_EQ(errors, "quorrel:1: syntax error \n");
  EXPECT_EQ(parse("option \"a\" - \"d\"\n"), 0) << errors;
  EXPECT_EQ(description->options.size(), 1u);
}

}  // namespace
