// The header's computed sections and the values arrays, on small models.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "model_loading.h"
#include "gen/header_sections.h"
#include "gen/header_fragments.h"
#include "model/description.h"

namespace {

// Tests call load first and then write or placed as often as they like; both dereference the
// model, which is null until load has run. A generator is made for every section written, so
// sections can be tested under different settings without reading the description again.
class HeaderSectionsTest : public ::testing::Test {
 protected:
  // Reads the description and completes the model as a run does; the
  // automatic options are left out to keep the sections short.
  void load(const std::string &description) {
    Settings without_automatic_options;
    without_automatic_options.no_help = true;
    without_automatic_options.no_version = true;
    // Replaces the model of an earlier load in the same test.
    model = load_model(description, without_automatic_options);
  }

  using Section = GeneratorSection;

  // The section at its mark, as the header writes it; with `spacing`, at
  // a mark of lines.
  std::string write(Section section, unsigned column, Settings settings = {},
                    std::optional<Spacing> spacing = std::nullopt) {
    // Built from the model as it is now, so an option a test adds after load is seen as well.
    const LoadedGenerator generator(*model, settings);
    return spacing ? placed_section(generator.in, section, column, *spacing)
                   : section_at_mark(generator.in, section, column);
  }
  std::string placed(Section section, unsigned column, Settings settings = {},
                     Spacing spacing = Spacing::tight) {
    // Hands a spacing over in every case, which selects the form for a mark on a line of its own.
    // There the first line is indented too, and an empty section leaves nothing behind.
    return write(section, column, settings, spacing);
  }

  std::unique_ptr<Description> model;
};

TEST(FromValueToEnum, MakesAnIdentifierOfTheValue) {
  // The option's name, "_arg_" and the value are joined. A minus or plus sign is spelled out, so
  // that -1 and +1 remain two different names, while a blank or a dot becomes an underscore.
  EXPECT_EQ(from_value_to_enum("color", "red"), "color_arg_red");
  EXPECT_EQ(from_value_to_enum("v", "-one"), "v_arg_MINUS_one");
  EXPECT_EQ(from_value_to_enum("v", "a+b c.d"), "v_arg_aPLUS_b_c_d");
}

TEST_F(HeaderSectionsTest, EnumTypesStartWithABlankLineAndNumberFromZero) {
  load("option \"s\" - \"d\" string optional\n"
       "option \"color\" - \"d\" enum values=\"red\",\"blue\" optional\n"
       "option \"sign\" - \"d\" enum values=\"-1\",\"+1\" optional\n");
  // The constant for no value is -1, so the first value is 0 and each constant equals its value's
  // position in the list: red is 0, blue is 1.
  EXPECT_EQ(write(&generate_enum_types, 0),
            "\n"
            "enum enum_color { color__NULL = -1, color_arg_red = 0, color_arg_blue };\n"
            "enum enum_sign { sign__NULL = -1, sign_arg_MINUS_1 = 0, sign_arg_PLUS_1 };\n");
}

TEST_F(HeaderSectionsTest, NoEnumNoValuesNoCountersWriteNothing) {
  load("option \"s\" - \"d\" string optional\n");
  const Section sections[] = {
      &generate_enum_types, &generate_group_counters,
      &generate_mode_counters, &generate_option_values_decl,
      &generate_option_values};
  // Neither the indentation of the mark nor the blank line asked for after the section may remain
  // when there is nothing to write.
  for (Section section : sections) {
    EXPECT_EQ(write(section, 2), "");
    EXPECT_EQ(placed(section, 2, {}, Spacing::blank_after), "");
  }
}

TEST_F(HeaderSectionsTest, FieldsFollowTheirIndentation) {
  // An option with an argument gets three fields: the value, the original text and the help. The
  // flag has no original text and gets two. The name a-b turns into a_b in the identifiers but
  // stays as written in the comments.
  load("option \"a-b\" - \"first\" int optional\n"
       "option \"flag\" - \"second\" flag on\n");
  // Every line after the first is indented, so the section ends with the
  // indentation after its last line feed.
  EXPECT_EQ(write(&generate_option_arg, 4),
            "int a_b_arg;\t/**< @brief first.  */\n"
            "    char * a_b_orig;\t/**< @brief first original value given at command line.  */\n"
            "    const char *a_b_help; /**< @brief first help description.  */\n"
            "    int flag_flag;\t/**< @brief second (default=on).  */\n"
            "    const char *flag_help; /**< @brief second help description.  */\n"
            "    ");
  // The given fields, at a mark that opens its line, each at the members'
  // column and ended by a line feed.
  EXPECT_EQ(write(&generate_option_given, 0),
            "  unsigned int a_b_given ;\t/**< @brief Whether a-b was given.  */\n"
            "  unsigned int flag_given ;\t/**< @brief Whether flag was given.  */\n");
}

TEST_F(HeaderSectionsTest, CountersAreInNameOrderEachOnItsOwnLine) {
  // zeta is defined first but my_grp is expected first, so the order cannot come from the file.
  load("defgroup \"zeta\"\ndefgroup \"my grp\"\ndefmode \"m-1\"\n"
       "groupoption \"a\" - \"d\" group=\"zeta\"\n"
       "groupoption \"b\" - \"d\" group=\"my grp\"\n"
       "modeoption \"c\" - \"d\" mode=\"m-1\"\n");
  EXPECT_EQ(placed(&generate_group_counters, 2),
            "  int my_grp_group_counter; /**< @brief Counter for group my_grp */\n"
            "  int zeta_group_counter; /**< @brief Counter for group zeta */\n");
  EXPECT_EQ(placed(&generate_mode_counters, 2),
            "  int m_1_mode_counter; /**< @brief Counter for mode m_1 */\n");
}

TEST_F(HeaderSectionsTest, ValuesArraysKeepEveryValueInsideItsLiteral) {
  load("option \"mode\" - \"d\" values=\"a\",\"b\" optional\n"
       "option \"none\" - \"d\" string optional\n"
       "option \"odd*/\" - \"d\" values=\"q\\\"uote\",\"back\\\\slash\",\"two\\nlines\",\"?" "?=\" optional\n");
  Settings settings;
  // The function name is the prefix of the arrays and is made an identifier as well: my-parser
  // gives my_parser.
  settings.function_name = "my-parser";
  EXPECT_EQ(placed(&generate_option_values, 0, settings, Spacing::blank_after),
            "const char *my_parser_mode_values[] = {\"a\", \"b\", 0}; /*< Possible values for mode. */\n"
            "const char *my_parser_odd___values[] = {\"q\\\"uote\", \"back\\\\slash\", \"two\\nlines\", \"?\\?=\", 0}; "
            "/*< Possible values for odd*\\/. */\n"
            "\n");
  // The declarations bring their own empty line at the end, without a spacing being asked for.
  EXPECT_EQ(write(&generate_option_values_decl, 0, settings),
            "extern const char *my_parser_mode_values[];  /**< @brief Possible values for mode. */\n"
            "extern const char *my_parser_odd___values[];  /**< @brief Possible values for odd*\\/. */\n"
            "\n");
}

TEST_F(HeaderSectionsTest, EnumWithoutValuesIsAnInternalError) {
  load("option \"s\" - \"d\" string optional\n");
  // The option is put straight into the model, past the parser. It joins after load has completed
  // the model, so the fields the writer needs, var_name among them, are set by hand.
  auto bad = std::make_unique<quorrel_option>();
  bad->long_name = "e";
  bad->description = "d";
  bad->var_name = "e";
  bad->arg_type = ARG_ENUM;
  // The list takes over ownership, and bad is null from here on.
  model->options.push_back(std::move(bad));
  // The statement runs in a child process, which has to end with a failure and a message on
  // standard error that matches the pattern. The test's own process goes on unharmed.
  EXPECT_DEATH(write(&generate_enum_types, 0), "quorrel: bug found in .*!!");
}

}  // namespace
