// The driver's helpers: the unescaping printer and the automatic options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auto_options.h"
#include "formatted_output.h"
#include "lang/frontend.h"
#include "model/description.h"

namespace {

// The literal is unescaped twice: the C++ compiler turns \\n into a backslash and an n, and
// printed_text turns those into a line feed. The first input covers each kind in turn. \101
// (octal) and \x42 (hex) become A and B, an escaped backslash followed by n stays the two
// characters \n, and the unknown \q and the lone backslash at the end come through unchanged.
TEST(FormattedOutput, PrintsWhatTheCompiledLiteralPrints) {
  EXPECT_EQ(printed_text("a\\nb \\\"c\\\" \\t \\\\n \\101\\x42 \\q end\\"),
            "a\nb \"c\" \t \\n AB \\q end\\");
  // An escaped NUL ends the output, as it would for a C string, so " here" is dropped.
  EXPECT_EQ(printed_text("up to \\0 here"), "up to ");
}

class AutomaticOptionsTest : public ::testing::Test {
 protected:
  // The long names and short letters of the list after adding the options.
  std::vector<std::string> complete(const std::string &description, const Settings &settings,
                                    const ParseContext &context = {}) {
    Description read;
    // The check has to be an EXPECT: an ASSERT returns without a value, which a method returning a
    // vector does not allow.
    EXPECT_EQ(quorrel_parse_buffer(description.data(), description.size(), context, read), 0);
    // This must follow the parse, because the letters and names the file has taken decide what is
    // added.
    add_automatic_options(read, settings);
    std::vector<std::string> names;
    // Name and letter are joined without a separator: help with h reads "helph", and an option
    // whose letter is 0 shows its name alone.
    for (const auto &opt : read.options)
      names.push_back(*opt->long_name + (opt->short_name ? std::string(1, opt->short_name) : ""));
    return names;
  }
};

TEST_F(AutomaticOptionsTest, EmptyDescriptionGetsHelpAndVersion) {
  EXPECT_EQ(complete("", {}), (std::vector<std::string>{"helph", "versionV"}));
}

TEST_F(AutomaticOptionsTest, AllFourInOrderAndLettersYieldToTheFile) {
  // The file takes both h and V, so help and version appear without letters. "hhh" is the option
  // hh with its letter h.
  EXPECT_EQ(complete("option \"hh\" h \"d\" hidden details=\"x\"\noption \"vv\" V \"d\"\n", {}),
            (std::vector<std::string>{"help", "detailed-help", "full-help", "version", "hhh",
                                      "vvV"}));
}

TEST_F(AutomaticOptionsTest, SettingsSuppressThem) {
  Settings no_help;
  no_help.no_help = true;
  // no_help drops all three help options, although the hidden option with details would otherwise
  // call for them.
  EXPECT_EQ(complete("option \"a\" - \"d\" hidden details=\"x\"\n", no_help),
            (std::vector<std::string>{"versionV", "a"}));

  Settings strict;
  strict.strict_hidden = true;
  strict.no_version = true;
  EXPECT_EQ(complete("option \"a\" - \"d\" hidden details=\"x\"\n", strict),
            (std::vector<std::string>{"helph", "a"}))
      << "strict hidden: no full-help, and hidden details do not count";
}

TEST_F(AutomaticOptionsTest, FileOptionsWithTheNamesWin) {
  ParseContext names_free;
  names_free.no_help = names_free.no_version = true;
  // The context only lets the parser accept the two names. The settings still ask for both
  // options, so it is their presence in the list that keeps a second help or version out.
  EXPECT_EQ(complete("option \"help\" x \"d\"\noption \"version\" - \"d\"\n", {}, names_free),
            (std::vector<std::string>{"helpx", "version"}));
}

}  // namespace
