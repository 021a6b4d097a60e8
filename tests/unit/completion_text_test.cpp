// The completion scripts' escaping rules, one table per shell, checked
// against the shells themselves; and the facts the scripts are written from.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "docs/completion_facts.h"
#include "docs/completion_scripts.h"
#include "model/description.h"
#include "model_loading.h"

namespace {

// Checks how text is quoted for bash, zsh and fish, and which options, values and files the
// completions offer. The quoting tests compare each result with a table, and for shell words also
// send hostile texts through the real shell, which must print them back unchanged. The facts tests
// build a description from option text with load_model, list its options through offered and then
// ask about single ones by position. Those positions count the built-in options first, so a change
// to a description can shift every index after it.
struct Case {
  std::string text;
  std::string expected;
};

// Texts a shell would expand, split or end a quote on.
const std::vector<std::string> hostile_texts = {
    "plain", "", "it's", "'", "''", "a\\b", "\\", "\\'", "$(touch X)", "`touch Y`", "$HOME",
    "say \"hi\"", "a b\tc", "semi; colon & pipe | <>", "* ? [x] {a,b} ~", "(x) #y !z %w",
    "line\nbreak",
};

// What the shell prints for `printf %s WORD`.
std::string echoed_by(const std::string &shell_command, const std::string &word) {
  // The word goes in bare because it is already quoted; the shell under test has to undo that
  // quoting itself.
  const std::string script = "printf %s " + word;
  // Two shells read this line. The one popen starts strips the bash_quoted layer and hands the
  // script over as the single argument of -c, so the zsh and fish checks depend on bash_quoted
  // too.
  const std::string command = shell_command + " " + bash_quoted(script);
  FILE *pipe = popen(command.c_str(), "r");
  // Null means that the pipe or the process could not be made. A shell that is not installed shows
  // up as empty output instead, since popen's own shell still starts.
  if (!pipe)
    return "<no shell>";
  std::string out;
  char buffer[256];
  std::size_t n;
  // Appending by count keeps the output byte for byte, line feeds included, so a text such as
  // "line\nbreak" can be compared exactly.
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
    out.append(buffer, n);
  pclose(pipe);
  return out;
}

TEST(CompletionText, BashQuoting) {
  // A single quote cannot stand inside single quotes, so the word is closed, an escaped quote
  // added and the word reopened: it's becomes 'it'\''s'. The last case needs its explicit length
  // of 8, or the string would already end at the NUL byte before bash_quoted saw it.
  const Case cases[] = {
      {"plain", "'plain'"},
      {"", "''"},
      {"it's", "'it'\\''s'"},
      {"$(touch X) `y` \\ \"q\"", "'$(touch X) `y` \\ \"q\"'"},
      {std::string("cut\0here", 8), "'cut'"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(bash_quoted(c.text), c.expected) << c.text;
  for (const std::string &text : hostile_texts) {
    EXPECT_EQ(echoed_by("bash --norc --noprofile -c", bash_quoted(text)), text) << text;
    // The options keep startup files out, so a user's own shell settings cannot alter the output.
    EXPECT_EQ(echoed_by("zsh -f -c", zsh_quoted(text)), text) << text;
  }
}

TEST(CompletionText, FishQuoting) {
  // Unlike bash, fish takes a backslash inside single quotes as an escape for a quote or another
  // backslash, so both get one and the word is never reopened.
  const Case cases[] = {
      {"plain", "'plain'"},
      {"it's", "'it\\'s'"},
      {"a\\b", "'a\\\\b'"},
      {"$(touch X) `y` \"q\"", "'$(touch X) `y` \"q\"'"},
      // A word quoted twice survives two expansions (fish's -a lists).
      {"'a\\'b'", "'\\'a\\\\\\'b\\''"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(fish_quoted(c.text), c.expected) << c.text;
  for (const std::string &text : hostile_texts)
    EXPECT_EQ(echoed_by("fish --no-config -c", fish_quoted(text)), text) << text;
}

TEST(CompletionText, ZshSpecMarkup) {
  const Case cases[] = {
      {"plain", "plain"},
      {"a:b [c] (d)", "a\\:b\\ \\[c\\]\\ \\(d\\)"},
      {"$(x) `y` \\", "\\$\\(x\\)\\ \\`y\\`\\ \\\\"},
      {"it's \"q\"", "it\\'s\\ \\\"q\\\""},
      {"--file-name", "--file-name"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(zsh_spec_escaped(c.text), c.expected) << c.text;
  const Case names[] = {
      {"--file-name", "--file-name"},
      {"-?", "-?"},  // matched as written, also in exclusion lists
      {"--x:y", "--x\\:y"},
      {"--a[b] (c)", "--a\\[b\\]\\ \\(c\\)"},
      {"--back\\slash", "--back\\\\slash"},
      // A last '+', '-' or '=' would be read as the argument's form.
      {"--c++", "--c+\\+"},
      {"--ab-", "--ab\\-"},
      {"--cd=", "--cd\\="},
      {"--a-b+c=d", "--a-b+c=d"},
  };
  for (const Case &c : names)
    EXPECT_EQ(zsh_option_name(c.text), c.expected) << c.text;
}

TEST(CompletionFacts, CommandAndFunctionNames) {
  // Each byte outside letters, digits and the accepted punctuation turns into one underscore, so
  // the two-byte é gives two. A leading hyphen is replaced as well, and an empty name still yields
  // "_".
  const Case commands[] = {
      {"demo", "demo"},
      {"my-tool.v2+x_y", "my-tool.v2+x_y"},
      {"Orvo quorrel", "Orvo_quorrel"},
      {"a/b's \"c\"", "a_b_s__c_"},
      {"caf\xc3\xa9", "caf__"},
      {"-x", "_x"},
      {"", "_"},
  };
  for (const Case &c : commands)
    EXPECT_EQ(completion_command_name(c.text), c.expected) << c.text;
  // The stem is stricter than the command name: dots, hyphens and plus signs become underscores
  // too.
  EXPECT_EQ(completion_function_stem("my-tool.v2+x_y"), "my_tool_v2_x_y");
}

TEST(CompletionFacts, DirectoriesByTypeText) {
  for (const char *text : {"DIR", "directory", "OUTDIR", "dirname"})
    EXPECT_TRUE(names_directory(text)) << text;
  for (const char *text : {"FILE", "path", "STRING", ""})
    EXPECT_FALSE(names_directory(text)) << text;
}

// The options the completions of the loaded description offer.
std::vector<const quorrel_option *> offered(const Description &description) {
  // The facts are a temporary, but the returned pointers are used after it is gone; the
  // description must outlive them.
  return offered_options(help_facts(description, Settings{}));
}

TEST(CompletionFacts, WhatEachOptionOffers) {
  const std::unique_ptr<Description> d = load_model(
      "option \"name\" n \"a  long\\ndescription\" string optional\n"
      "option \"out\" o \"d\" string typestr=\"DIR\" argoptional optional\n"
      "option \"count\" c \"d\" int multiple optional\n"
      "option \"mode\" m \"d\" values=\"say \\\"x\\\"\",\"b\",\"b\",\"line\\nbreak\" optional\n"
      "option \"flag\" f \"d\" flag off\n"
      "option \"hidden\" - \"d\" hidden optional\n");
  std::vector<std::string> names;
  for (const quorrel_option *opt : offered(*d))
    names.push_back(*opt->long_name);
  // The hidden option is left out, yet its presence brings in full-help, so the declared options
  // start at index 3 here and at 2 in descriptions without a hidden one.
  EXPECT_EQ(names, (std::vector<std::string>{"help", "full-help", "version", "name", "out",
                                             "count", "mode", "flag"}));
  const auto &opts = offered(*d);
  const quorrel_option &name = *opts[3], &out = *opts[4], &count = *opts[5], &mode = *opts[6],
                       &flag = *opts[7];
  // The double space and the line feed each shrink to one space, leaving the description on a
  // single line.
  EXPECT_EQ(offered_description(name), "a long description");
  EXPECT_EQ(argument_offer(name, completion_hint_of(*d, name)), ArgumentOffer::files);
  EXPECT_EQ(argument_use(name), ArgumentUse::required);
  EXPECT_EQ(argument_offer(out, completion_hint_of(*d, out)), ArgumentOffer::directories);
  EXPECT_EQ(argument_use(out), ArgumentUse::optional);
  EXPECT_EQ(argument_offer(count, completion_hint_of(*d, count)), ArgumentOffer::nothing);
  EXPECT_TRUE(offered_again(count));
  EXPECT_FALSE(offered_again(name));
  EXPECT_EQ(argument_offer(mode, completion_hint_of(*d, mode)), ArgumentOffer::values);
  // Four values are declared and two remain: the repeated "b" is offered once and the value with a
  // line break is dropped.
  EXPECT_EQ(offered_values(mode, completion_hint_of(*d, mode)), (std::vector<std::string>{"say \"x\"", "b"}));
  EXPECT_EQ(argument_use(flag), ArgumentUse::none);
  EXPECT_EQ(argument_offer(flag, completion_hint_of(*d, flag)), ArgumentOffer::nothing);
}

TEST(CompletionFacts, LongNamesAsTheProgramSpellsThem) {
  const std::unique_ptr<Description> d = load_model(
      "option \"b\\\\s\" - \"d\" flag off\n"
      "option \"yc\\x41d\" - \"d\" flag off\n"
      "option \"t\\tab\" - \"d\" flag off\n"
      "option \"c++\" - \"d\" flag off\n");
  std::vector<std::string> names;
  for (const quorrel_option *opt : offered(*d))
    names.push_back(offered_long_name(*opt));
  // The one with a tab cannot be typed as one word.
  EXPECT_EQ(names, (std::vector<std::string>{"help", "version", "b\\s", "yc\\x41d", "c++"}));
}

TEST(CompletionFacts, HintsChooseWhatIsOffered) {
  const std::unique_ptr<Description> d = load_model(
      "option \"shell\" s \"d\" string completevalues=\"bash\",\"zsh\" optional\n"
      "option \"mode\" m \"d\" values=\"a\",\"b\" completevalues=\"a\" optional\n"
      "option \"count\" c \"d\" int completevalues=\"1\",\"2\" optional\n"
      "option \"input\" i \"d\" string completefiles=\".q\\x72l\" optional\n"
      "option \"both\" b \"d\" string completefiles=\".c\" completevalues=\"x\" optional\n",
      Settings{});
  const auto opts = offered(*d);
  const quorrel_option &shell = *opts[2], &mode = *opts[3], &count = *opts[4], &input = *opts[5],
                       &both = *opts[6];
  EXPECT_EQ(argument_offer(shell, completion_hint_of(*d, shell)), ArgumentOffer::values);
  EXPECT_EQ(offered_values(shell, completion_hint_of(*d, shell)), (std::vector<std::string>{"bash", "zsh"}));
  // The hint replaces the declared values a and b rather than adding to them.
  EXPECT_EQ(offered_values(mode, completion_hint_of(*d, mode)), (std::vector<std::string>{"a"}));
  // An int option offers nothing by itself; the hint alone makes it offer values.
  EXPECT_EQ(argument_offer(count, completion_hint_of(*d, count)), ArgumentOffer::values);
  EXPECT_EQ(argument_offer(input, completion_hint_of(*d, input)), ArgumentOffer::file_ending);
  // The escape \x72 is decoded to r before the ending is offered.
  EXPECT_EQ(offered_file_ending(completion_hint_of(*d, input)), ".qrl");
  // With both hints given, the values win over the file ending.
  EXPECT_EQ(argument_offer(both, completion_hint_of(*d, both)), ArgumentOffer::values);
  // The next description's records know nothing of these hints.
  const std::unique_ptr<Description> next = load_model("option \"shell\" s \"d\" string optional\n");
  const quorrel_option &plain = *offered(*next)[2];
  EXPECT_EQ(argument_offer(plain, completion_hint_of(*next, plain)), ArgumentOffer::files);
}

TEST(CompletionFacts, GroupsAndModesExclude) {
  const std::unique_ptr<Description> d = load_model(
      "defgroup \"g\"\n"
      "groupoption \"a\" a \"d\" group=\"g\"\n"
      "groupoption \"b\" b \"d\" group=\"g\"\n"
      "defmode \"m1\"\n"
      "modeoption \"x\" x \"d\" mode=\"m1\" optional\n"
      "modeoption \"y\" y \"d\" mode=\"m1\" optional\n"
      "defmode \"m2\"\n"
      "modeoption \"z\" z \"d\" mode=\"m2\" optional\n"
      "option \"free\" f \"d\" optional\n");
  // Joins the excluded long names in the order they are offered, each followed by a space, so one
  // string checks both content and order.
  auto excluded = [&d](const char *long_name) {
    std::string names;
    for (const quorrel_option *opt : offered(*d))
      if (*opt->long_name == long_name)
        for (const quorrel_option *other : excluded_options(offered(*d), *opt))
          names += *other->long_name + " ";
    return names;
  };
  EXPECT_EQ(excluded("a"), "b ");
  // Options of one mode do not exclude each other: x rules out z from m2 but not y, while z rules
  // out both x and y. Group members, by contrast, exclude their own siblings.
  EXPECT_EQ(excluded("x"), "z ");
  EXPECT_EQ(excluded("z"), "x y ");
  EXPECT_EQ(excluded("free"), "");
}

}  // namespace
