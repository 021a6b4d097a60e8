// --unnamed-opts reaches the tool's --unamed-opts; nothing else changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "option_spellings.h"

namespace {

using Words = std::vector<std::string>;

TEST(OptionSpellings, CommandLineWords) {
  const struct {
    Words words;
    Words expected;
  } cases[] = {
      {{"--unnamed-opts"}, {"--unamed-opts"}},
      {{"--unnamed-opts=ARGS", "--unn", "--unnamed"}, {"--unamed-opts=ARGS", "--unamed-opts", "--unamed-opts"}},
      // Already working, or not this option: as written.
      {{"--u", "--un", "--un=X", "-u", "--unamed-opts"}, {"--u", "--un", "--un=X", "-u", "--unamed-opts"}},
      {{"--unnamed-optsX", "--unnamed-opts-", "-unnamed-opts", "unnamed-opts"},
       {"--unnamed-optsX", "--unnamed-opts-", "-unnamed-opts", "unnamed-opts"}},
      // The argument of the option before it, long or short, by its name or
      // an abbreviation, or alone at the end of a cluster.
      {{"--set-package", "--unnamed-opts", "--unnamed"}, {"--set-package", "--unnamed-opts", "--unamed-opts"}},
      {{"--set-pack", "--unnamed"}, {"--set-pack", "--unnamed"}},
      {{"-i", "--unnamed", "-Ci", "--unnamed", "-iX", "--unnamed"},
       {"-i", "--unnamed", "-Ci", "--unnamed", "-iX", "--unamed-opts"}},
      // Options without an argument, or with an optional one, take no word.
      {{"--long-help", "--unnamed", "-u", "--unnamed", "--show-required", "--unnamed"},
       {"--long-help", "--unamed-opts", "-u", "--unamed-opts", "--show-required", "--unamed-opts"}},
      {{"--set-package=x", "--unnamed"}, {"--set-package=x", "--unamed-opts"}},
      // Words that are no options are passed over; after "--" nothing is an option.
      {{"file", "--unnamed", "--", "--unnamed"}, {"file", "--unamed-opts", "--", "--unnamed"}},
      {{}, {}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(with_known_spellings(c.words), c.expected) << ::testing::PrintToString(c.words);
}

TEST(OptionSpellings, ArgsTextKeepsItsSeparators) {
  EXPECT_EQ(with_known_spellings(std::string("--unnamed-opts=A  \t--long-help\t")),
            "--unamed-opts=A  \t--long-help\t");
  EXPECT_EQ(with_known_spellings(std::string("--set-version --unnamed-opts --unnamed")),
            "--set-version --unnamed-opts --unamed-opts");
  EXPECT_EQ(with_known_spellings(std::string("")), "");
  EXPECT_EQ(with_known_spellings(std::string("  ")), "  ");
}

TEST(OptionSpellings, SpelledCommandLineKeepsTheProgramName) {
  char program[] = "quorrel";
  char word[] = "--unnamed-opts=X";
  char *argv[] = {program, word, nullptr};
  SpelledCommandLine spelled(2, argv);
  ASSERT_EQ(spelled.argc(), 2);
  EXPECT_STREQ(spelled.argv()[0], "quorrel");
  EXPECT_STREQ(spelled.argv()[1], "--unamed-opts=X");
  EXPECT_EQ(spelled.argv()[2], nullptr);
}

}  // namespace
