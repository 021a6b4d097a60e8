// The checks a generated parser runs after its scan, as the generator writes
// them: group counts, group resets, mode conflicts, required options and
// groups, dependencies.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model_loading.h"
#include "gen/group_mode_checks.h"
#include "model/description.h"

namespace {

// One description, the section writer to run on it and the exact text expected. The members are
// filled by position, and spacing comes last so that cases with the tight default can leave it
// out.
struct Case {
  const char *name;
  const char *qrl;
  // The address of one of the generator's section functions, which lets a single loop test
  // sections that have nothing else in common.
  GeneratorSection section;
  // The column of the mark the section is written at. With 2, the outermost lines of the expected
  // text start with two blanks and nested ones add their own; the reset functions stand at file
  // level and use 0.
  unsigned indent;
  // Compared character by character, blanks and empty lines included. It is a std::string because
  // many entries are joined with kAdditional. An empty text means that the section writes nothing.
  std::string expected;
  Spacing spacing = Spacing::tight;  // as the source places the section
};

// The argument that ends each generated error call: the caller's extra text, or an empty string
// when there is none. It must stay defined above kCases, whose initializers use it: objects of one
// source file are initialized in the order of their definitions.
const std::string kAdditional = "(additional_error ? additional_error : \"\")";

// A name appears in two forms. In identifiers, characters not allowed there become underscores
// (a%d gives a_d_group_counter); in a format string the percent sign is doubled, so that fprintf
// prints it and does not take an argument for it. Groups and modes come in name order, options in
// list order. The arrays handed to check_modes have one entry more than the mode has options, for
// the closing -1 or 0: mode a has two options, hence a_given[3]. A required group's members get no
// check of their own, only the group's counter does.
const Case kCases[] = {
    {"group checks after the scan, in name order, names made safe",
     "defgroup \"b grp\" required\n"
     "groupoption \"x\" x \"d\" group=\"b grp\"\n"
     "defgroup \"a%d\"\n"
     "groupoption \"y\" - \"d\" group=\"a%d\"\n"
     "defgroup \"empty\"\n",
     &generate_handle_group, 2,
     "  if (args_info->a_d_group_counter > 1)\n"
     "    {\n"
     "      fprintf (stderr, \"%s: %d options of group a%%d were given. At most one is required%s.\\n\", "
     "argv[0], args_info->a_d_group_counter, " + kAdditional + ");\n"
     "      error_occurred = 1;\n"
     "    }\n"
     "  if (args_info->b_grp_group_counter > 1)\n"
     "    {\n"
     "      fprintf (stderr, \"%s: %d options of group b grp were given. One is required%s.\\n\", "
     "argv[0], args_info->b_grp_group_counter, " + kAdditional + ");\n"
     "      error_occurred = 1;\n"
     "    }\n"
     "  if (args_info->empty_group_counter > 1)\n"
     "    {\n"
     "      fprintf (stderr, \"%s: %d options of group empty were given. At most one is required%s.\\n\", "
     "argv[0], args_info->empty_group_counter, " + kAdditional + ");\n"
     "      error_occurred = 1;\n"
     "    }\n"},

    {"a required group: no member given among the required checks",
     "defgroup \"g\"\n"
     "groupoption \"x\" x \"d\" group=\"g\"\n"
     "defgroup \"must\" required\n"
     "groupoption \"y\" - \"d\" group=\"must\"\n",
     &generate_handle_required, 2,
     "  if (args_info->must_group_counter == 0)\n"
     "    {\n"
     "      fprintf (stderr, \"%s: %d options of group must were given. One is required%s.\\n\", "
     "prog_name, args_info->must_group_counter, " + kAdditional + ");\n"
     "      error_occurred = 1;\n"
     "    }\n"},

    {"reset functions only for groups with a single-occurrence member",
     "defgroup \"my-g\"\n"
     "groupoption \"one\" o \"d\" string group=\"my-g\"\n"
     "groupoption \"many\" - \"d\" group=\"my-g\" multiple\n"
     "defgroup \"unused\"\n"
     "defgroup \"only-multiple\"\n"
     "groupoption \"more\" - \"d\" group=\"only-multiple\" multiple\n",
     &generate_reset_groups, 0,
     "static void\n"
     "reset_group_my_g(struct quorrel_args_info *args_info)\n"
     "{\n"
     "  if (! args_info->my_g_group_counter)\n"
     "    return;\n"
     "\n"
     "  args_info->one_given = 0 ;\n"
     "  free_string_field (&(args_info->one_arg));\n"
     "  free_string_field (&(args_info->one_orig));\n"
     "  args_info->many_given = 0 ; args_info->many_group = 0 ;\n"
     "  args_info->my_g_group_counter = 0;\n"
     "}\n"
     "\n",
     Spacing::blank_after},

    {"three modes give three pairwise checks; a mode without options none",
     "defmode \"c\"\ndefmode \"a\"\ndefmode \"b-x\"\ndefmode \"idle\"\n"
     "modeoption \"c1\" - \"d\" mode=\"c\" optional\n"
     "modeoption \"a1\" - \"d\" mode=\"a\" optional\n"
     "modeoption \"b1\" - \"d\" mode=\"b-x\" optional\n"
     "modeoption \"a-2\" - \"d\" mode=\"a\" optional\n",
     &generate_check_modes, 2,
     "\n"
     "  if (args_info->a_mode_counter && args_info->b_x_mode_counter) {\n"
     "    int a_given[3];\n"
     "    const char *a_desc[] = {\"--a1\", \"--a-2\",  0};\n"
     "    int b_x_given[2];\n"
     "    const char *b_x_desc[] = {\"--b1\",  0};\n"
     "    a_given[0] = args_info->a1_given != 0;\n"
     "    a_given[1] = args_info->a_2_given != 0;\n"
     "    a_given[2] = -1;\n"
     "    b_x_given[0] = args_info->b1_given != 0;\n"
     "    b_x_given[1] = -1;\n"
     "    error_occurred += check_modes(a_given, a_desc, b_x_given, b_x_desc);\n"
     "  }\n"
     "  if (args_info->a_mode_counter && args_info->c_mode_counter) {\n"
     "    int a_given[3];\n"
     "    const char *a_desc[] = {\"--a1\", \"--a-2\",  0};\n"
     "    int c_given[2];\n"
     "    const char *c_desc[] = {\"--c1\",  0};\n"
     "    a_given[0] = args_info->a1_given != 0;\n"
     "    a_given[1] = args_info->a_2_given != 0;\n"
     "    a_given[2] = -1;\n"
     "    c_given[0] = args_info->c1_given != 0;\n"
     "    c_given[1] = -1;\n"
     "    error_occurred += check_modes(a_given, a_desc, c_given, c_desc);\n"
     "  }\n"
     "  if (args_info->b_x_mode_counter && args_info->c_mode_counter) {\n"
     "    int b_x_given[2];\n"
     "    const char *b_x_desc[] = {\"--b1\",  0};\n"
     "    int c_given[2];\n"
     "    const char *c_desc[] = {\"--c1\",  0};\n"
     "    b_x_given[0] = args_info->b1_given != 0;\n"
     "    b_x_given[1] = -1;\n"
     "    c_given[0] = args_info->c1_given != 0;\n"
     "    c_given[1] = -1;\n"
     "    error_occurred += check_modes(b_x_given, b_x_desc, c_given, c_desc);\n"
     "  }\n",
     Spacing::blank_before},

    {"one mode: no mode check",
     "defmode \"a\"\nmodeoption \"a1\" - \"d\" mode=\"a\" optional\n",
     &generate_check_modes, 2, ""},

    {"required options, in list order, with the mode condition, then required groups",
     "option \"out\" o \"d\" string\n"
     "option \"free\" f \"d\" optional\n"
     "defmode \"m m\"\n"
     "modeoption \"in-m\" - \"d\" mode=\"m m\" required\n"
     "defgroup \"must\" required\n"
     "groupoption \"y\" - \"d\" group=\"must\"\n",
     &generate_handle_required, 2,
     "  if (! args_info->out_given)\n"
     "    {\n"
     "      fprintf (stderr, \"%s: '--out' ('-o') option required%s\\n\", prog_name, " + kAdditional + ");\n"
     "      error_occurred = 1;\n"
     "    }\n"
     "\n"
     "  if (args_info->m_m_mode_counter && ! args_info->in_m_given)\n"
     "    {\n"
     "      fprintf (stderr, \"%s: '--in-m' option required%s\\n\", prog_name, " + kAdditional + ");\n"
     "      error_occurred = 1;\n"
     "    }\n"
     "\n"
     "  if (args_info->must_group_counter == 0)\n"
     "    {\n"
     "      fprintf (stderr, \"%s: %d options of group must were given. One is required%s.\\n\", "
     "prog_name, args_info->must_group_counter, " + kAdditional + ");\n"
     "      error_occurred = 1;\n"
     "    }\n"},

    {"dependencies, the depended-on name made safe for the format",
     "option \"p%c\" - \"d\" optional\n"
     "option \"a\" a \"d\" optional dependon=\"p%c\"\n",
     &generate_handle_dependencies, 2,
     "  if (args_info->a_given && ! args_info->p_c_given)\n"
     "    {\n"
     "      fprintf (stderr, \"%s: '--a' ('-a') option depends on option 'p%%c'%s\\n\", prog_name, " +
         kAdditional + ");\n"
     "      error_occurred = 1;\n"
     "    }\n"},
};

// Holds no state: written_section is given the description as text, so no case depends on a model
// left by another one.
class GroupModeChecksTest : public ::testing::Test {};

// The expected texts are C source inside C++ literals, so a \n that belongs to the generated
// source is written \\n here, while a plain \n ends a generated line. A change to the wording,
// order or layout of the generated checks has to be made in kCases too.
TEST_F(GroupModeChecksTest, WrittenText) {
  for (const Case &c : kCases) {
    // The spacing decides the empty lines around a section: blank_after accounts for the last line
    // feed of the reset functions and blank_before for the first one of the mode checks. EXPECT
    // lets the later cases run after a failure, and the name tells which one failed.
    EXPECT_EQ(written_section(c.qrl, c.section, c.indent, c.spacing), c.expected) << c.name;
  }
}

}  // namespace
