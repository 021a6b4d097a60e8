// Help lines, help arrays and usage lines made from small descriptions, the
// wrapping they rely on, and the tool's own help made from src/cmdline.qrl.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model_loading.h"
#include "cmdline.h"
#include "gen/char_array_text.h"
#include "gen/help_text.h"
#include "gen/text_wrap.h"
#include "help/help_facts.h"
#include "text/utf8.h"
#include "model/description.h"

namespace {

using Lines = std::vector<std::string>;

std::string blanks(std::size_t n) { return std::string(n, ' '); }

TEST(Utf8Columns, EachCharacterAndEachStrayByteIsOneColumn) {
  struct Case {
    const char *bytes;
    std::size_t expected;
  };
  const Case cases[] = {
      {"", 0},
      {"plain", 5},
      {"\t\x01", 2},
      {"\xC3\xA9t\xC3\xA9", 3},           // été
      {"\xE6\x97\xA5\xE6\x9C\xAC", 2},    // two CJK characters, one column each
      {"\xF0\x9F\x98\x80!", 2},           // an emoji of four bytes
      {"\xFF\x80" "a", 3},                // bytes that start no character
      {"\xC0\xAF", 2},                    // an overlong form: two stray bytes
      {"\xED\xA0\x80", 3},                // a surrogate
      {"\xE2\x82", 2},                    // cut off by the end
      {"\xE2\x82x", 3},                   // cut off by another character
  };
  for (const Case &c : cases)
    EXPECT_EQ(utf8_columns(c.bytes), c.expected) << c.bytes;
}

TEST(WrapCstr, BreaksBeforeColumnEightyAndIndentsTheNextLines) {
  struct Case {
    unsigned from, second;
    std::string text, expected;
  };
  const std::string x79(79, 'x');
  const std::string x77(77, 'x');
  // Worked widths: from column 70, nine characters end at 79 and stay, while ten reach 80 and move
  // behind 70 + 2 = 72 blanks. From 75, ab ends at 77 and two blanks plus cd would reach 81, so cd
  // goes to column 76. After 77 x's, a blank and a two-character escape make 80, so the escape
  // moves too.
  const Case cases[] = {
      {0, 0, "", ""},
      {0, 0, "a b  c", "a b  c"},
      // A line may hold 79 characters; the token that reaches column 80 moves.
      {0, 0, x79, x79},
      {0, 0, x79 + " y", x79 + "\\ny"},
      {70, 2, "123456789", "123456789"},
      // Even a line's first token moves, whole, when it does not fit.
      {70, 2, "1234567890", "\\n" + blanks(72) + "1234567890"},
      // A moved token loses its leading blanks.
      {75, 1, "ab  cd", "ab\\n" + blanks(76) + "cd"},
      // Line ends become escapes; the next line starts at from + second.
      {2, 1, "\n\nword", "\\n\\n   word"},
      {4, 0, "a\nb c", "a\\n    b c"},
      {0, 0, "a\n\n", "a\\n\\n"},
      {0, 0, "a\r\nb", "a\\n\\nb"},
      // An escape written in the text counts as two characters.
      {0, 0, x77 + " \\n", x77 + "\\n\\n"},
      // The text ends at a NUL, as a C string would.
      {0, 0, std::string("ab\0cd", 5), "ab"},
  };
  for (const Case &c : cases) {
    std::string out = "kept:";
    wrap_cstr(out, c.from, c.second, c.text);
    EXPECT_EQ(out, "kept:" + c.expected) << c.from << "/" << c.second << " [" << c.text << "]";
  }
}

class HelpTextTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }

  void reset() {
    arrays.reset();
    generator.reset();
    description.reset();
  }

  // Reads the description and completes the model as the tool does before
  // it constructs the generator.
  LoadedGenerator &load(const std::string &qrl, const Settings &settings = {}) {
    arrays.reset();
    generator.reset();
    description = load_model(qrl, settings);
    generator = std::make_unique<LoadedGenerator>(*description, settings);
    arrays = std::make_unique<HelpArrays>(generator->in);
    return *generator;
  }

  // A help array's rows as the source writes them at `column`; the arrays
  // of one load share their rows, as in one source file.
  std::string help_array(void (HelpArrays::*write)(LineText &), unsigned column) {
    HelpArrays &writer = *arrays;
    return placed_section([&writer, write](LineText &out) { (writer.*write)(out); }, column);
  }

  static Settings without_automatic_options() {
    Settings s;
    s.no_help = true;
    s.no_version = true;
    return s;
  }

  // The help lines of the loaded description.
  Lines lines(bool include_hidden, bool include_details) const {
    return help_lines(generator->help, include_hidden, include_details);
  }

  std::unique_ptr<Description> description;
  std::unique_ptr<LoadedGenerator> generator;
  std::unique_ptr<HelpArrays> arrays;
};

TEST_F(HelpTextTest, OptionLinesLineUpAndCarryTheirAnnotations) {
  Settings settings;
  settings.show_required = "(mandatory)";
  load(
      "option \"verbose\" v \"be chatty\" optional\n"
      "option \"level\" - \"how much\" int typestr=\"N\" default=\"3\" optional\n"
      "option \"color\" c \"when to colour\" string values=\"auto\",\"never\" default=\"auto\""
      " argoptional optional\n"
      "option \"fast\" f \"go fast\" flag on\n"
      "option \"slow\" - \"go slow\" flag off\n"
      "option \"name\" n \"who you are\" string required\n",
      settings);
  // The widest column is --color[=STRING]: 8 + 5 + 2 + 6 + 3 = 24.
  const Lines expected = {
      "  -h, --help            Print help and exit",
      "  -V, --version         Print version and exit",
      "  -v, --verbose         be chatty",
      "      --level=N         how much  (default=`3')",
      "  -c, --color[=STRING]  when to colour  (possible values=\\\"auto\\\", \\\"never\\\"\\n" +
          blanks(26) + "default=`auto')",
      "  -f, --fast            go fast  (default=on)",
      "      --slow            go slow  (default=off)",
      "  -n, --name=STRING     who you are (mandatory)",
  };
  EXPECT_EQ(lines(false, false), expected);
}

TEST_F(HelpTextTest, WideOptionColumnPutsTheDescriptionOnTheNextLine) {
  load("option \"a-very-long-option-name\" - \"aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj\""
       " string typestr=\"VALUE\" optional\n"
       "option \"x\" x \"short one\" optional\n",
       without_automatic_options());
  const Lines expected = {
      "      --a-very-long-option-name=VALUE\\n" + blanks(32) +
          "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii\\n" + blanks(34) + "jjjj",
      "  -x, --x" + blanks(23) + "short one",
  };
  EXPECT_EQ(lines(false, false), expected);
}

TEST_F(HelpTextTest, HeadingsAndFreeTextSurroundTheirOptions) {
  load(
      "section \"First\" sectiondesc=\"about first\"\n"
      "text \"intro\"\n"
      "option \"one\" - \"1\" optional\n"
      "text \"between\"\n"
      "option \"two\" - \"2\" optional\n"
      "section \"Second\"\n"
      "defgroup \"grp\" groupdesc=\"pick one\"\n"
      "groupoption \"g1\" - \"g1\" group=\"grp\"\n"
      "groupoption \"g2\" - \"g2\" group=\"grp\"\n"
      "defmode \"md\"\n"
      "modeoption \"m1\" - \"m1\" mode=\"md\" optional\n"
      "option \"last\" - \"l\" optional\n"
      "text \"the end\"\n",
      without_automatic_options());
  // No option line precedes the first section, so its heading has no break.
  const Lines expected = {
      "First:",
      "  about first",
      "intro",
      "      --one   1",
      "between",
      "      --two   2",
      "\\nSecond:",
      "\\n Group: grp\\n  pick one",
      "      --g1    g1",
      "      --g2    g2",
      "\\n Mode: md",
      "      --m1    m1",
      "      --last  l",
      "the end",
  };
  EXPECT_EQ(lines(false, false), expected);
}

TEST_F(HelpTextTest, HiddenOptionsAndDetailsDependOnTheRequestedHelp) {
  const std::string qrl =
      "section \"S\"\n"
      "option \"shown\" s \"visible\" details=\"more text\" optional\n"
      "section \"T\"\n"
      "option \"secret\" - \"invisible\" hidden details=\"secret details\" optional\n";
  // The hidden option widens the column even where it is not listed.
  const std::string shown = "  -s, --shown   visible";
  const std::string secret = "      --secret  invisible";
  struct Case {
    bool hidden, details, strict;
    Lines expected;
  };
  const Case cases[] = {
      {false, false, false, {"S:", shown}},
      {true, false, false, {"S:", shown, "\\nT:", secret}},
      {false, true, false, {"S:", shown, "  more text", "\\nT:", secret, "  secret details"}},
      {true, true, true, {"S:", shown, "  more text"}},
  };
  for (const Case &c : cases) {
    Settings settings = without_automatic_options();
    settings.strict_hidden = c.strict;
    load(qrl, settings);
    EXPECT_EQ(lines(c.hidden, c.details), c.expected)
        << c.hidden << c.details << c.strict;
    reset();
  }
}

TEST_F(HelpTextTest, ShortArrayPointsAtTheEqualRowsOfTheLongOne) {
  Settings settings = without_automatic_options();
  settings.struct_name = "x";
  // Section A holds only a hidden option: the plain help opens with B, whose
  // heading has no equal row in the full array (there it follows an option).
  // It is assigned its own text, and the row after it still points into the
  // full array.
  LoadedGenerator &gen = load(
      "section \"A\"\noption \"secret\" - \"invisible\" hidden optional\n"
      "section \"B\"\noption \"shown\" s \"visible\" optional\n",
      settings);
  EXPECT_EQ(help_array(&HelpArrays::write_plain, 2),
            "  x_help[0] = \"B:\";\n  x_help[1] = x_full_help[3];\n  x_help[2] = 0; \n");
  EXPECT_EQ(gen.plan.help_array_size, "3");
}

TEST_F(HelpTextTest, HelpArraysAreFilledFromTheLongestList) {
  struct Case {
    const char *qrl;
    std::string help, full_help, help_size, full_help_size;
  };
  const Case cases[] = {
      // Details: both shorter arrays point into the detailed one.
      {"option \"shown\" s \"visible\" details=\"more\" optional\n"
       "option \"secret\" - \"invisible\" hidden optional\n",
       "x_help[0] = x_detailed_help[0];\nx_help[1] = 0; \n",
       "x_full_help[0] = x_detailed_help[0];\nx_full_help[1] = x_detailed_help[2];\n"
       "x_full_help[2] = 0; \n",
       "2", "3"},
      // Hidden options only: the plain array points into the full one.
      {"option \"shown\" s \"visible\" optional\n"
       "option \"secret\" - \"invisible\" hidden optional\n",
       "x_help[0] = x_full_help[0];\nx_help[1] = 0; \n",
       "\"  -s, --shown   visible\",\n\"      --secret  invisible\",\n", "2", ""},
  };
  for (const Case &c : cases) {
    Settings settings = without_automatic_options();
    settings.struct_name = "x";
    LoadedGenerator &gen = load(c.qrl, settings);
    const std::string full = help_array(&HelpArrays::write_full, 0);
    const std::string help = help_array(&HelpArrays::write_plain, 0);
    EXPECT_EQ(help, c.help) << c.qrl;
    EXPECT_EQ(full, c.full_help) << c.qrl;
    // The sizes the declarations of the arrays filled by assignment read.
    EXPECT_EQ(gen.plan.help_array_size, c.help_size) << c.qrl;
    EXPECT_EQ(gen.plan.full_help_array_size, c.full_help_size) << c.qrl;
    reset();
  }
}

TEST_F(HelpTextTest, RowsAreSafeInsideCStringLiterals) {
  load("option \"q\" - \"why?? \\\"quoted\\\"\" optional\n",
                                   without_automatic_options());
  const std::string line = "      --q  why?? \\\"quoted\\\"";
  EXPECT_EQ(lines(false, false), Lines{line});
  EXPECT_EQ(help_array(&HelpArrays::write_plain, 2),
            "  \"      --q  why?\\? \\\"quoted\\\"\",\n");
}

// A row too long for a literal becomes a char array: each byte the
// contents stand for, 16 a line, as a character constant (escaped where it
// must be), then the NUL.
TEST(CharArrayInitializer, HoldsTheBytesTheContentsStandFor) {
  // Written at a mark within running text: its lines at the base.
  auto written = [](const std::string &contents, unsigned indent) {
    std::ostringstream out;
    LineText lines(out, indent);
    lines.text("[", 1);
    CharArrayInitializer initializer;
    initializer.set(contents);
    lines.section(initializer.section(), 0);
    lines.finish();
    return out.str();
  };
  EXPECT_EQ(written("abcdefghijklmnop'\\\n\303\251?", 0),
            "[{\n  'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p',"
            "\n  '\\047', '\\134', '\\012', '\\303', '\\251', '?',\n  0}");
  EXPECT_EQ(written("", 0), "[{\n  0}");
  EXPECT_EQ(written("ab", 4), "[{\n      'a', 'b',\n      0}");
}

TEST_F(HelpTextTest, UsageLine) {
  struct Case {
    const char *name;
    std::string qrl;
    bool long_help;
    bool unnamed;
    std::string expected;
  };
  const Case cases[] = {
      {"short form", "package \"p\"\noption \"opt\" o \"d\" optional\n", false, false,
       "p [OPTIONS]..."},
      {"no package", "option \"opt\" o \"d\" optional\n", false, true, " [OPTIONS]... [FILES]..."},
      // Required options come first, hidden ones are left out, and the line
      // continues after "Usage: " plus two blanks.
      {"long form",
       "package \"p\"\n"
       "option \"opt\" - \"d\" optional\n"
       "option \"hid\" - \"d\" hidden optional\n"
       "option \"req\" r \"d\" int required\n",
       true, true,
       "p -rINT|--req=INT [-h|--help] [--full-help] [-V|--version] [--opt]\\n" + blanks(9) +
           "[FILES]..."},
      {"modes in name order",
       "package \"p\"\n"
       "defmode \"m2\"\ndefmode \"m1\"\n"
       "option \"a\" a \"d\" flag off\n"
       "modeoption \"x\" - \"d\" mode=\"m2\" string typestr=\"V\" required\n"
       "modeoption \"y\" - \"d\" mode=\"m1\" optional\n"
       "modeoption \"z\" - \"d\" mode=\"m1\" required\n",
       true, false,
       "p [-h|--help] [-V|--version] [-a|--a]\\n  or : p --z [--y]\\n  or : p --x=V"},
      {"custom usage",
       "package \"p\"\nusage \"prog [a]\n      prog [b]\"\noption \"opt\" o \"d\" optional\n", true,
       true, "prog [a]\\n      prog [b]"},
  };
  for (const Case &c : cases) {
    Settings settings;
    settings.long_help = c.long_help;
    if (c.unnamed)
      settings.unnamed_options = std::string("FILES");
    load(c.qrl, settings);
    EXPECT_EQ(generator->help.usage, c.expected) << c.name;
    reset();
  }
}

// The C text of a list entry: what the compiler makes of it in a literal.
std::string unescape(const std::string &text) {
  std::string out;
  for (std::string::size_type i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      char next = text[++i];
      // Only n changes its meaning; an escaped quote, backslash or question mark stands for
      // itself.
      out += next == 'n' ? '\n' : next;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The array has to end with a null pointer, the only sign of its length here.
Lines c_array(const char *const *rows) {
  Lines lines;
  for (; *rows; ++rows)
    lines.emplace_back(*rows);
  return lines;
}

TEST_F(HelpTextTest, ToolDescriptionGivesTheToolsOwnHelp) {
  std::ifstream in(QUORREL_SOURCE_DIR "/src/cmdline.qrl", std::ios::binary);
  ASSERT_TRUE(in) << "cannot read src/cmdline.qrl";
  std::ostringstream text;
  text << in.rdbuf();

  // What the description's args statement selects.
  Settings settings;
  settings.no_handle_help = true;
  settings.no_handle_version = true;
  settings.no_handle_error = true;
  settings.string_parser = true;
  load(text.str(), settings);

  quorrel_args_info args_info;
  cmdline_parser_init(&args_info);
  const Lines detailed = c_array(quorrel_args_info_detailed_help);
  const Lines plain = c_array(quorrel_args_info_help);
  cmdline_parser_free(&args_info);
  ASSERT_EQ(detailed.size(), 46u);
  ASSERT_EQ(plain.size(), 40u);

  auto c_text = [](const Lines &lines) {
    Lines out;
    for (const std::string &line : lines)
      out.push_back(unescape(line));
    return out;
  };
  EXPECT_EQ(c_text(lines(false, true)), detailed);
  EXPECT_EQ(c_text(lines(false, false)), plain);
}

}  // namespace
