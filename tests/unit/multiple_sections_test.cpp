// What the parse function holds for options given several times, as the
// generator writes it: the temporary lists, their move into the arrays with
// the defaults, the counts, and the occurrence checks among the required
// ones.
#include <gtest/gtest.h>

#include <string>

#include "gen/multiple_sections.h"
#include "gen/group_mode_checks.h"
#include "gen/option_lines.h"
#include "model/description.h"
#include "model_loading.h"

namespace {

// Checks the generated C text for options that may be given several times by comparing whole
// sections with literal text. Each row pairs a description and one section function with the text
// it must write, and the single test loops over the rows, so a new case needs only a new row. The
// longer expectations are joined from two helpers that spell out the repeated statements for one
// option name. Since the comparison is exact, a changed space, line break or option order in the
// generator shows up here.
struct Case {
  const char *name;
  const char *qrl;
  GeneratorSection section;
  // A std::string and not a plain pointer, since several rows join pieces from fill and count when
  // the table is set up.
  std::string expected;
  Spacing spacing = Spacing::tight;  // as the source places the section
};

// Shared by the first three rows, so an option added here changes all three expectations. "one" is
// not multiple and must appear in none of them; "flags" takes no argument, so it has a count but
// no list and no move.
const char kTypes[] =
    "option \"one\" o \"d\" string optional\n"
    "option \"str\" s \"d\" string multiple optional\n"
    "option \"flags\" v \"d\" multiple optional\n"
    "option \"num\" n \"d\" int multiple(2-3) optional default=\"0\"\n"
    "option \"sh\" - \"d\" short multiple optional default=\"-7\"\n"
    "option \"ld\" - \"d\" longdouble multiple optional default=\"1.5\"\n"
    "option \"ll\" - \"d\" longlong multiple optional default=\"0x10\"\n"
    "option \"col\" c \"d\" enum values=\"dark red\",\"blue\" multiple optional default=\"dark red\"\n"
    "option \"word\" w \"d\" string multiple optional default=\"say \\\"hi\\\"\"\n";

// The default_arg is "0" for an option without a default, or the address of
// multiple_default_value, which the row must set on the line before. A default of 0, as "num" has,
// still takes the second form.
std::string fill(const std::string &var, const std::string &type, const std::string &default_arg) {
  return "  update_multiple_arg((void *)&(args_info->" + var + "_arg),\n"
         "    &(args_info->" + var + "_orig), args_info->" + var + "_given,\n"
         "    local_args_info." + var + "_given, " + default_arg + ",\n"
         "    " + type + ", " + var + "_list);\n";
}

// The zero after the addition matters: adding the local count a second time then adds nothing.
std::string count(const std::string &var) {
  return "  args_info->" + var + "_given += local_args_info." + var + "_given;\n"
         "  local_args_info." + var + "_given = 0;\n";
}

// In the mode row, 'p50%' becomes p50_ in identifiers, which gives p50__given with two
// underscores. Its percent sign is doubled in the fprintf format but stays single where the
// description is passed as an argument. In the bounds row, 007-09 must come out as 7 and 9, since
// C reads a leading zero as octal and 09 is no valid constant.
const Case kCases[] = {
    {"a list for every multiple option with an argument", kTypes,
     &generate_list_def,
     "  struct generic_list * str_list = NULL;\n"
     "  struct generic_list * num_list = NULL;\n"
     "  struct generic_list * sh_list = NULL;\n"
     "  struct generic_list * ld_list = NULL;\n"
     "  struct generic_list * ll_list = NULL;\n"
     "  struct generic_list * col_list = NULL;\n"
     "  struct generic_list * word_list = NULL;\n"},

    {"the move into the arrays; a default of 0 is handed over, a string default made safe", kTypes,
     &generate_multiple_fill_array,
     fill("str", "ARG_STRING", "0") + "  multiple_default_value.int_arg = 0;\n" +
         fill("num", "ARG_INT", "&multiple_default_value") +
         "  multiple_default_value.short_arg = -7;\n" +
         fill("sh", "ARG_SHORT", "&multiple_default_value") +
         "  multiple_default_value.longdouble_arg = 1.5;\n" +
         fill("ld", "ARG_LONGDOUBLE", "&multiple_default_value") +
         "  multiple_default_value.longlong_arg = 0x10;\n" +
         fill("ll", "ARG_LONGLONG", "&multiple_default_value") +
         "  multiple_default_value.int_arg = col_arg_dark_red;\n" +
         fill("col", "ARG_ENUM", "&multiple_default_value") +
         "  multiple_default_value.default_string_arg = \"say \\\"hi\\\"\";\n" +
         fill("word", "ARG_STRING", "&multiple_default_value")},

    {"the counts of every multiple option, after an empty line", kTypes,
     &generate_update_multiple_given,
     "\n" + count("str") + count("flags") + count("num") + count("sh") + count("ld") +
         count("ll") + count("col") + count("word"),
     Spacing::blank_before},

    {"no multiple option: no counts", "option \"one\" o \"d\" string optional\n",
     &generate_update_multiple_given, ""},

    {"an option without argument has no list",
     "option \"v\" v \"d\" multiple optional\n",
     &generate_list_def, ""},

    {"occurrence checks after the presence check, in a mode, the description an argument",
     "option \"plain\" p \"d\" string multiple optional\n"
     "defmode \"m\"\n"
     "modeoption \"p50%\" - \"d\" int mode=\"m\" multiple(2) required\n",
     &generate_handle_required,
     "  if (check_multiple_option_occurrences(prog_name, args_info->plain_given, "
     "args_info->plain_min, args_info->plain_max, \"'--plain' ('-p')\"))\n"
     "     error_occurred = 1;\n"
     "\n"
     "  if (args_info->m_mode_counter && ! args_info->p50__given)\n"
     "    {\n"
     "      fprintf (stderr, \"%s: '--p50%%' option required%s\\n\", prog_name, "
     "(additional_error ? additional_error : \"\"));\n"
     "      error_occurred = 1;\n"
     "    }\n"
     "\n"
     "  if (args_info->m_mode_counter && check_multiple_option_occurrences(prog_name, "
     "args_info->p50__given, args_info->p50__min, args_info->p50__max, \"'--p50%'\"))\n"
     "     error_occurred = 1;\n"},

    {"bounds as decimal constants: no leading zero, up to the largest int",
     "option \"a\" a \"d\" int multiple(007-09) optional\n"
     "option \"b\" b \"d\" int multiple(-0002147483647) optional\n",
     &generate_init_args_info,
     "  args_info->a_help = quorrel_args_info_help[0] ;\n"
     "  args_info->a_min = 7;\n"
     "  args_info->a_max = 9;\n"
     "  args_info->b_help = quorrel_args_info_help[1] ;\n"
     "  args_info->b_min = 0;\n"
     "  args_info->b_max = 2147483647;\n"},
};

class MultipleSectionsTest : public ::testing::Test {};

TEST_F(MultipleSectionsTest, WrittenText) {
  for (const Case &c : kCases) {
    // The 2 is the column, which is why expected lines start with two spaces. EXPECT lets the
    // remaining rows run after a mismatch.
    EXPECT_EQ(written_section(c.qrl, c.section, 2, c.spacing), c.expected) << c.name;
  }
}

}  // namespace
