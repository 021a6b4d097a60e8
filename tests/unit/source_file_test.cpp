// The per-option lines of the source's fixed functions, as the generator
// writes them: every kind of option in clear_given, clear_args, release,
// dump and the failure path of the parse.
#include <gtest/gtest.h>

#include <cctype>

#include <string>

#include "model_loading.h"
#include "gen/option_lines.h"
#include "model/description.h"

namespace {

// Checks sections of the generated C source one at a time: each table row pairs a description text
// with one generator method and the exact lines that method must write. The parameterized test
// takes a row, hands its text and method to written_section and compares the result as a whole
// string. The fixture calls quorrel_free around each row, and the row's name, reduced to
// identifier characters, becomes the test's name. A new row in the table is therefore a new test
// without further code.
struct Case {
  // Serves three uses: the printed form of the row, the failure message and, through case_name,
  // the test name. It must stay unique even after punctuation is replaced, since GoogleTest
  // rejects two equal names in one suite.
  const char *name;
  // One statement per line, each ended by a line feed. Several rows share kEveryKind, so a change
  // to that text alters what all of them must expect.
  const char *qrl;
  // A pointer to a member function of CmdlineParserCreator, which is how rows with the same
  // description can test different output.
  GeneratorSection section;
  // Compared character by character, blanks before semicolons included. An empty string means that
  // the section must write nothing.
  const char *expected;
};

// Options of every kind the lines tell apart.
const char *const kEveryKind =
    "option \"name\" n \"d\" string default=\"a\\\"b\" optional\n"
    "option \"plain\" - \"d\" string optional\n"
    "option \"count\" c \"d\" int optional\n"
    "option \"ratio\" - \"d\" float default=\"0.5\" optional\n"
    "option \"on\" - \"d\" flag on\n"
    "option \"off\" - \"d\" flag off\n"
    "option \"color\" - \"d\" enum values=\"red\",\"dark-blue\" default=\"dark-blue\" optional\n"
    "option \"shade\" - \"d\" enum values=\"x\" optional\n"
    "option \"format\" - \"d\" values=\"text\",\"json\" optional\n"
    "option \"bare\" - \"d\" optional\n"
    "option \"files\" - \"d\" string multiple optional\n"
    "option \"sizes\" - \"d\" int multiple optional\n"
    "option \"again\" - \"d\" multiple optional\n";

const Case kCases[] = {
    {"given counters, then group and mode counters in name order",
     "defgroup \"z g\"\n"
     "defgroup \"a-g\"\n"
     "groupoption \"one\" - \"d\" group=\"z g\"\n"
     "groupoption \"many\" - \"d\" string group=\"a-g\" multiple\n"
     "defmode \"m.1\"\n"
     "modeoption \"fast\" - \"d\" mode=\"m.1\" optional\n",
     &generate_given_init,
     "  args_info->one_given = 0 ;\n"
     "  args_info->many_given = 0 ; args_info->many_group = 0 ;\n"
     "  args_info->fast_given = 0 ;\n"
     "  args_info->a_g_group_counter = 0 ;\n"
     "  args_info->z_g_group_counter = 0 ;\n"
     "  args_info->m_1_mode_counter = 0 ;\n"},

    {"values reset with their defaults; a number without one keeps its value",
     kEveryKind, &generate_clear_arg,
     "  args_info->name_arg = quorrel_strdup (\"a\\\"b\");\n"
     "  args_info->name_orig = NULL;\n"
     "  args_info->plain_arg = NULL;\n"
     "  args_info->plain_orig = NULL;\n"
     "  args_info->count_orig = NULL;\n"
     "  args_info->ratio_arg = 0.5;\n"
     "  args_info->ratio_orig = NULL;\n"
     "  args_info->on_flag = 1;\n"
     "  args_info->off_flag = 0;\n"
     "  args_info->color_arg = color_arg_darkMINUS_blue;\n"
     "  args_info->color_orig = NULL;\n"
     "  args_info->shade_arg = shade__NULL;\n"
     "  args_info->shade_orig = NULL;\n"
     "  args_info->format_arg = NULL;\n"
     "  args_info->format_orig = NULL;\n"
     "  args_info->files_arg = NULL;\n"
     "  args_info->files_orig = NULL;\n"
     "  args_info->sizes_arg = NULL;\n"
     "  args_info->sizes_orig = NULL;\n"},

    {"release: strings and original texts; arrays of multiple options",
     kEveryKind, &generate_free,
     "  free_string_field (&(args_info->name_arg));\n"
     "  free_string_field (&(args_info->name_orig));\n"
     "  free_string_field (&(args_info->plain_arg));\n"
     "  free_string_field (&(args_info->plain_orig));\n"
     "  free_string_field (&(args_info->count_orig));\n"
     "  free_string_field (&(args_info->ratio_orig));\n"
     "  free_string_field (&(args_info->color_orig));\n"
     "  free_string_field (&(args_info->shade_orig));\n"
     "  free_string_field (&(args_info->format_arg));\n"
     "  free_string_field (&(args_info->format_orig));\n"
     "  free_multiple_string_field (args_info->files_given, &(args_info->files_arg), "
     "&(args_info->files_orig));\n"
     "  free_multiple_field (args_info->sizes_given, (void *)(args_info->sizes_arg), "
     "&(args_info->sizes_orig));\n"
     "  args_info->sizes_arg = 0;\n"},

    {"dump: long names, original texts, values arrays",
     kEveryKind, &generate_file_save_loop,
     "  if (args_info->name_given\n"
     "      && write_into_file(outfile, \"name\", args_info->name_orig, 0, 0))\n"
     "    return 1;\n"
     "  if (args_info->plain_given\n"
     "      && write_into_file(outfile, \"plain\", args_info->plain_orig, 0, 0))\n"
     "    return 1;\n"
     "  if (args_info->count_given\n"
     "      && write_into_file(outfile, \"count\", args_info->count_orig, 0, 0))\n"
     "    return 1;\n"
     "  if (args_info->ratio_given\n"
     "      && write_into_file(outfile, \"ratio\", args_info->ratio_orig, 0, 0))\n"
     "    return 1;\n"
     "  if (args_info->on_given\n"
     "      && write_into_file(outfile, \"on\", 0, 0, 0))\n"
     "    return 1;\n"
     "  if (args_info->off_given\n"
     "      && write_into_file(outfile, \"off\", 0, 0, 0))\n"
     "    return 1;\n"
     "  if (args_info->color_given\n"
     "      && write_into_file(outfile, \"color\", args_info->color_orig, cmdline_parser_color_values, 0))\n"
     "    return 1;\n"
     "  if (args_info->shade_given\n"
     "      && write_into_file(outfile, \"shade\", args_info->shade_orig, cmdline_parser_shade_values, 0))\n"
     "    return 1;\n"
     "  if (args_info->format_given\n"
     "      && write_into_file(outfile, \"format\", args_info->format_orig, cmdline_parser_format_values, 0))\n"
     "    return 1;\n"
     "  if (args_info->bare_given\n"
     "      && write_into_file(outfile, \"bare\", 0, 0, 0))\n"
     "    return 1;\n"
     "  if (write_multiple_into_file(outfile, args_info->files_given, \"files\", args_info->files_orig, 0))\n"
     "    return 1;\n"
     "  if (write_multiple_into_file(outfile, args_info->sizes_given, \"sizes\", args_info->sizes_orig, 0))\n"
     "    return 1;\n"
     "  if (write_multiple_into_file(outfile, args_info->again_given, \"again\", 0, 0))\n"
     "    return 1;\n"},

    {"the lists of multiple options with an argument, after a failure",
     kEveryKind, &generate_list_free,
     "  free_list (files_list, 1 );\n"
     "  free_list (sizes_list, 0 );\n"},

    {"no multiple option: no list to release",
     "option \"name\" n \"d\" string optional\n",
     &generate_list_free, ""},

    {"help rows counted over headings, texts and details",
     "section \"S\" sectiondesc=\"about S\"\n"
     "option \"a\" - \"d\" optional details=\"more\"\n"
     "option \"b\" - \"d\" int multiple(2-5) optional\n"
     "section \"T\"\n"
     "defgroup \"g\"\n"
     "groupoption \"c\" - \"d\" group=\"g\"\n"
     "text \"before d\"\n"
     "option \"d\" - \"d\" optional\n",
     &generate_init_args_info,
     "  args_info->a_help = quorrel_args_info_detailed_help[2] ;\n"
     "  args_info->b_help = quorrel_args_info_detailed_help[4] ;\n"
     "  args_info->b_min = 2;\n"
     "  args_info->b_max = 5;\n"
     "  args_info->c_help = quorrel_args_info_detailed_help[7] ;\n"
     "  args_info->d_help = quorrel_args_info_detailed_help[9] ;\n"},
};

class SourceLinesTest : public ::testing::TestWithParam<Case> {};

TEST_P(SourceLinesTest, WrittenText) {
  const Case &c = GetParam();
  // The 2 agrees with the two blanks that start each expected statement; another value here would
  // need the whole table rewritten.
  EXPECT_EQ(written_section(c.qrl, c.section, 2), c.expected) << c.name;
}

// A case shows as its name in test listings and failures.
void PrintTo(const Case &c, std::ostream *out) { *out << c.name; }

// Test names from the case names: letters and digits kept, the rest '_'.
std::string case_name(const ::testing::TestParamInfo<Case> &info) {
  // A copy, because the row only points to a constant literal that must not be edited.
  std::string name = info.param.name;
  // Replaces one character by one, so the length stays: "no multiple option: no list to release"
  // becomes "no_multiple_option__no_list_to_release", with two underscores for the colon and the
  // blank. The cast in the test is needed because isalnum is undefined for negative char values.
  for (char &c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)))
      c = '_';
  return name;
}

// Without case_name the tests would be numbered by position, and inserting a row would rename
// those after it.
INSTANTIATE_TEST_SUITE_P(Sections, SourceLinesTest, ::testing::ValuesIn(kCases), case_name);

}  // namespace
