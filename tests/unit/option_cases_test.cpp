// The parse loop's cases, the long_options rows and the short-option string,
// written for small descriptions completed as a run completes them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "model_loading.h"
#include "gen/option_cases.h"
#include "model/description.h"

namespace {

// Compares the generated option-handling code with literal text for small descriptions. The
// fixture's write loads a description under given settings, builds one generator from it and
// collects the pieces that must agree with each other: the switch cases, the chain of name tests
// in case 0, the labels before it, the long_options rows and the short-option string. Nothing is
// kept between calls, so a test depends only on the description, settings and columns it passes.
// Table rows cover the kinds of options, and the separate tests cover letters, help options and
// name clashes.
struct Written {
  std::string short_cases;  // the cases before case 0
  std::string long_cases;   // the chain inside case 0
  std::string labels;       // the labels before case 0
  bool question_mark_case;  // whether the fixed case '?' is still wanted
  std::string long_options;
  // Taken from the plan as it stands, without a column, unlike the sections placed in the source.
  std::string getopt_string;
};

class OptionCasesTest : public ::testing::Test {
 protected:
  // Reads the description, completes the model as a run does, and writes
  // both passes at the columns given.
  Written write(const std::string &description, Settings settings = {},
                unsigned short_column = 0, unsigned long_column = 0) {
    // The model is declared before the generator built from it, so it is destroyed after it. The
    // same settings go to both; with different ones, the options in the model and the code written
    // for them could disagree.
    const std::unique_ptr<Description> model = load_model(description, settings);
    const LoadedGenerator generator(*model, settings);
    // Refers to a member of the generator, so it must not be used after the generator is gone. The
    // results in Written are strings and a bool of their own and may outlive it.
    const SectionInput &in = generator.in;
    Written written;
    written.short_cases = placed_section(in, &generate_handle_option, short_column);
    written.long_cases = placed_section(in, &generate_handle_no_short_option, long_column);
    // The labels and the long_options rows are placed at column 8 whatever columns the caller
    // passes, so their expectations start with eight spaces even in tests that leave the columns
    // out.
    written.labels = placed_section(in, &generate_shared_prefix_labels, 8);
    written.question_mark_case = generator.plan.handle_question_mark;
    written.long_options = placed_section(in, &generate_long_option_struct, 8);
    written.getopt_string = generator.plan.getopt_string;
    return written;
  }
};

// Keeps the automatic help and version out of the result, so that the expected text holds only the
// options of the description and the letters h and V stay free.
Settings without_help_and_version() {
  Settings settings;
  settings.no_help = true;
  settings.no_version = true;
  return settings;
}

// At the columns of the source file: every line at the column, those
// without text empty, and the long-only links one after another.
TEST_F(OptionCasesTest, AutomaticHelpAndVersionAndOrdinaryCasesAtTheirColumns) {
  // The default settings bring in help and version, and the hidden option also brings in
  // full-help, which has no letter and so goes into case 0. Being hidden does not change how
  // "secret" itself is parsed: it gets an ordinary link.
  const Written w = write(
      "option \"str\" s \"a string\" string values=\"one\",\"two\" default=\"one\" optional\n"
      "option \"verbose\" v \"be loud\" flag off\n"
      "option \"secret\" - \"hidden one\" int optional hidden\n"
      "option \"level\" - \"the level\" int optional\n",
      {}, 8, 10);
  // These must match the columns 8 and 10 passed to write above. Empty lines are written without
  // them, since no blanks are expected there.
  const std::string b8(8, ' '), b10(10, ' ');
  // Help and version come first, then the options with a letter in the order of the description.
  // The automatic cases need no break because they end in exit. An option with values passes the
  // name of its table, cmdline_parser_str_values, where one without passes 0.
  EXPECT_EQ(w.short_cases,
            b8 + "case 'h':\t/* Print help and exit.  */\n" +
            b8 + "  cmdline_parser_print_help ();\n" +
            b8 + "  cmdline_parser_free (&local_args_info);\n" +
            b8 + "  exit (EXIT_SUCCESS);\n"
            "\n" +
            b8 + "case 'V':\t/* Print version and exit.  */\n" +
            b8 + "  cmdline_parser_print_version ();\n" +
            b8 + "  cmdline_parser_free (&local_args_info);\n" +
            b8 + "  exit (EXIT_SUCCESS);\n"
            "\n" +
            b8 + "case 's':\t/* a string.  */\n" +
            "\n" +
            "\n" +
            b8 + "  if (update_arg( (void *)&(args_info->str_arg), \n" +
            b8 + "       &(args_info->str_orig), &(args_info->str_given),\n" +
            b8 + "      &(local_args_info.str_given), optarg, cmdline_parser_str_values, \"one\", ARG_STRING,\n" +
            b8 + "      check_ambiguity, override, 0, 0,\n" +
            b8 + "      \"str\", 's',\n" +
            b8 + "      additional_error))\n" +
            b8 + "    goto failure;\n" +
            "\n" +
            b8 + "  break;\n" +
            b8 + "case 'v':\t/* be loud.  */\n" +
            "\n" +
            "\n" +
            b8 + "  if (update_arg((void *)&(args_info->verbose_flag), 0, &(args_info->verbose_given),\n" +
            b8 + "      &(local_args_info.verbose_given), optarg, 0, 0, ARG_FLAG,\n" +
            b8 + "      check_ambiguity, override, 1, 0, \"verbose\", 'v',\n" +
            b8 + "      additional_error))\n" +
            b8 + "    goto failure;\n" +
            "\n" +
            b8 + "  break;\n");
  // full-help ends the program: the first ordinary option still opens the
  // chain with a plain if.
  EXPECT_EQ(w.long_cases,
            b10 + "if (strcmp (long_options[option_index].name, \"full-help\") == 0) {\n" +
            b10 + "  cmdline_parser_print_full_help ();\n" +
            b10 + "  cmdline_parser_free (&local_args_info);\n" +
            b10 + "  exit (EXIT_SUCCESS);\n" +
            b10 + "}\n"
            "\n" +
            b10 + "/* hidden one.  */\n" +
            b10 + "if (strcmp (long_options[option_index].name, \"secret\") == 0)\n" +
            b10 + "{\n" +
            "\n" +
            "\n" +
            b10 + "  if (update_arg( (void *)&(args_info->secret_arg), \n" +
            b10 + "       &(args_info->secret_orig), &(args_info->secret_given),\n" +
            b10 + "      &(local_args_info.secret_given), optarg, 0, 0, ARG_INT,\n" +
            b10 + "      check_ambiguity, override, 0, 0,\n" +
            b10 + "      \"secret\", '-',\n" +
            b10 + "      additional_error))\n" +
            b10 + "    goto failure;\n" +
            "\n" +
            b10 + "}\n" +
            b10 + "/* the level.  */\n" +
            b10 + "else if (strcmp (long_options[option_index].name, \"level\") == 0)\n" +
            b10 + "{\n" +
            "\n" +
            "\n" +
            b10 + "  if (update_arg( (void *)&(args_info->level_arg), \n" +
            b10 + "       &(args_info->level_orig), &(args_info->level_given),\n" +
            b10 + "      &(local_args_info.level_given), optarg, 0, 0, ARG_INT,\n" +
            b10 + "      check_ambiguity, override, 0, 0,\n" +
            b10 + "      \"level\", '-',\n" +
            b10 + "      additional_error))\n" +
            b10 + "    goto failure;\n" +
            "\n" +
            b10 + "}\n" +
            "\n" +
            b10 + "break;\n");
  // No option here has the letter ?, so the fixed case for invalid options must remain.
  EXPECT_TRUE(w.question_mark_case);
}

// One description with its settings and the two pieces of text expected for it. Both texts are
// compared whole and start at column 0, since the test passes no columns.
struct CaseRow {
  const char *name;
  const char *description;
  Settings settings;
  const char *short_cases;
  const char *long_cases;
};

// Unlike no_help and no_version, these settings keep both options. The generated code only stops
// printing and exiting: it records the option through update_arg, frees local_args_info and
// returns 0, leaving the reaction to the caller.
Settings not_handling_help_and_version() {
  Settings settings;
  settings.no_handle_help = true;
  settings.no_handle_version = true;
  return settings;
}

// Starts from the settings without both and puts version back, so no_help alone stays set. A
// "help" in the description is then an option like any other.
Settings not_adding_help() {
  Settings settings = without_help_and_version();
  settings.no_version = false;
  return settings;
}

const CaseRow case_rows[] = {
    {"help and version recorded, then the parse returns",
     "option \"dd\" - \"detailed\" optional details=\"x\"\n",
     not_handling_help_and_version(),
     "case 'h':\t/* Print help and exit.  */\n"
     "\n"
     "\n"
     "  if (update_arg( 0 , \n"
     "       0 , &(args_info->help_given),\n"
     "      &(local_args_info.help_given), optarg, 0, 0, ARG_NO,\n"
     "      check_ambiguity, override, 0, 0,\n"
     "      \"help\", 'h',\n"
     "      additional_error))\n"
     "    goto failure;\n"
     "  cmdline_parser_free (&local_args_info);\n"
     "  return 0;\n"
     "\n"
     "  break;\n"
     "case 'V':\t/* Print version and exit.  */\n"
     "\n"
     "\n"
     "  if (update_arg( 0 , \n"
     "       0 , &(args_info->version_given),\n"
     "      &(local_args_info.version_given), optarg, 0, 0, ARG_NO,\n"
     "      check_ambiguity, override, 0, 0,\n"
     "      \"version\", 'V',\n"
     "      additional_error))\n"
     "    goto failure;\n"
     "  cmdline_parser_free (&local_args_info);\n"
     "  return 0;\n"
     "\n"
     "  break;\n",
     "/* Print help, including all details and hidden options, and exit.  */\n"
     "if (strcmp (long_options[option_index].name, \"detailed-help\") == 0)\n"
     "{\n"
     "\n"
     "\n"
     "  if (update_arg( 0 , \n"
     "       0 , &(args_info->detailed_help_given),\n"
     "      &(local_args_info.detailed_help_given), optarg, 0, 0, ARG_NO,\n"
     "      check_ambiguity, override, 0, 0,\n"
     "      \"detailed-help\", '-',\n"
     "      additional_error))\n"
     "    goto failure;\n"
     "  cmdline_parser_free (&local_args_info);\n"
     "  return 0;\n"
     "\n"
     "}\n"
     "/* detailed.  */\n"
     "else if (strcmp (long_options[option_index].name, \"dd\") == 0)\n"
     "{\n"
     "\n"
     "\n"
     "  if (update_arg( 0 , \n"
     "       0 , &(args_info->dd_given),\n"
     "      &(local_args_info.dd_given), optarg, 0, 0, ARG_NO,\n"
     "      check_ambiguity, override, 0, 0,\n"
     "      \"dd\", '-',\n"
     "      additional_error))\n"
     "    goto failure;\n"
     "\n"
     "}\n"
     "\n"
     "break;\n"},
    {"help under --no-help is an ordinary option; version keeps its letter",
     "option \"help\" h \"my own help\" optional\n",
     not_adding_help(),
     "case 'V':\t/* Print version and exit.  */\n"
     "  cmdline_parser_print_version ();\n"
     "  cmdline_parser_free (&local_args_info);\n"
     "  exit (EXIT_SUCCESS);\n"
     "\n"
     "case 'h':\t/* my own help.  */\n"
     "\n"
     "\n"
     "  if (update_arg( 0 , \n"
     "       0 , &(args_info->help_given),\n"
     "      &(local_args_info.help_given), optarg, 0, 0, ARG_NO,\n"
     "      check_ambiguity, override, 0, 0,\n"
     "      \"help\", 'h',\n"
     "      additional_error))\n"
     "    goto failure;\n"
     "\n"
     "  break;\n",
     ""},
    {"help and version without letters, only automatic code in case 0",
     "option \"host\" h \"the host\" string optional\n"
     "option \"vers\" V \"a version\" int optional\n",
     {},
     "case 'h':\t/* the host.  */\n"
     "\n"
     "\n"
     "  if (update_arg( (void *)&(args_info->host_arg), \n"
     "       &(args_info->host_orig), &(args_info->host_given),\n"
     "      &(local_args_info.host_given), optarg, 0, 0, ARG_STRING,\n"
     "      check_ambiguity, override, 0, 0,\n"
     "      \"host\", 'h',\n"
     "      additional_error))\n"
     "    goto failure;\n"
     "\n"
     "  break;\n"
     "case 'V':\t/* a version.  */\n"
     "\n"
     "\n"
     "  if (update_arg( (void *)&(args_info->vers_arg), \n"
     "       &(args_info->vers_orig), &(args_info->vers_given),\n"
     "      &(local_args_info.vers_given), optarg, 0, 0, ARG_INT,\n"
     "      check_ambiguity, override, 0, 0,\n"
     "      \"vers\", 'V',\n"
     "      additional_error))\n"
     "    goto failure;\n"
     "\n"
     "  break;\n",
     // No break: both fragments end the program.
     "if (strcmp (long_options[option_index].name, \"help\") == 0) {\n"
     "  cmdline_parser_print_help ();\n"
     "  cmdline_parser_free (&local_args_info);\n"
     "  exit (EXIT_SUCCESS);\n"
     "}\n"
     "\n"
     "if (strcmp (long_options[option_index].name, \"version\") == 0) {\n"
     "  cmdline_parser_print_version ();\n"
     "  cmdline_parser_free (&local_args_info);\n"
     "  exit (EXIT_SUCCESS);\n"
     "}\n"},
    {"groups, modes and multiple options",
     "defgroup \"my grp\" groupdesc=\"g\"\n"
     "groupoption \"alpha\" a \"first\" string group=\"my grp\"\n"
     "groupoption \"many\" m \"more\" int group=\"my grp\" multiple\n"
     "defmode \"fast mode\" modedesc=\"m\"\n"
     "modeoption \"quick\" - \"go\" mode=\"fast mode\" optional\n"
     "option \"count\" - \"how often\" multiple optional\n",
     without_help_and_version(),
     "case 'a':\t/* first.  */\n"
     "\n"
     "  if (args_info->my_grp_group_counter && override)\n"
     "    reset_group_my_grp (args_info);\n"
     "  args_info->my_grp_group_counter += 1;\n"
     "\n"
     "  if (update_arg( (void *)&(args_info->alpha_arg), \n"
     "       &(args_info->alpha_orig), &(args_info->alpha_given),\n"
     "      &(local_args_info.alpha_given), optarg, 0, 0, ARG_STRING,\n"
     "      check_ambiguity, override, 0, 0,\n"
     "      \"alpha\", 'a',\n"
     "      additional_error))\n"
     "    goto failure;\n"
     "\n"
     "  break;\n"
     "case 'm':\t/* more.  */\n"
     "\n"
     "  if (update_multiple_arg_temp(&many_list, \n"
     "      &(local_args_info.many_given), optarg, 0, 0, ARG_INT,\n"
     "      \"many\", 'm',\n"
     "      additional_error))\n"
     "    goto failure;\n"
     "  if (!args_info->many_group)\n"
     "    {\n"
     "      args_info->many_group = 1;\n"
     "      args_info->my_grp_group_counter += 1;\n"
     "    }\n"
     "\n"
     "  break;\n",
     "/* go.  */\n"
     "if (strcmp (long_options[option_index].name, \"quick\") == 0)\n"
     "{\n"
     "  args_info->fast_mode_mode_counter += 1;\n"
     "\n"
     "\n"
     "  if (update_arg( 0 , \n"
     "       0 , &(args_info->quick_given),\n"
     "      &(local_args_info.quick_given), optarg, 0, 0, ARG_NO,\n"
     "      check_ambiguity, override, 0, 0,\n"
     "      \"quick\", '-',\n"
     "      additional_error))\n"
     "    goto failure;\n"
     "\n"
     "}\n"
     "/* how often.  */\n"
     "else if (strcmp (long_options[option_index].name, \"count\") == 0)\n"
     "{\n"
     "\n"
     "  local_args_info.count_given++;\n"
     "\n"
     "}\n"
     "\n"
     "break;\n"},
    {"text that could end the comment or the literal",
     "option \"we\\\"ird\" w \"ends */ here\" string default=\"a\\\"b\" optional\n",
     without_help_and_version(),
     "case 'w':\t/* ends *\\/ here.  */\n"
     "\n"
     "\n"
     "  if (update_arg( (void *)&(args_info->we__ird_arg), \n"
     "       &(args_info->we__ird_orig), &(args_info->we__ird_given),\n"
     "      &(local_args_info.we__ird_given), optarg, 0, \"a\\\"b\", ARG_STRING,\n"
     "      check_ambiguity, override, 0, 0,\n"
     "      \"we\\\"ird\", 'w',\n"
     "      additional_error))\n"
     "    goto failure;\n"
     "\n"
     "  break;\n",
     ""},
};

TEST_F(OptionCasesTest, CasesByKindOfOption) {
  for (const CaseRow &row : case_rows) {
    // The checks below print no row name themselves; this trace adds it to each failure within the
    // iteration.
    SCOPED_TRACE(row.name);
    const Written w = write(row.description, row.settings);
    EXPECT_EQ(w.short_cases, row.short_cases);
    EXPECT_EQ(w.long_cases, row.long_cases);
    // None of the rows uses the letter ?, so the fixed case has to stay in each of them.
    EXPECT_TRUE(w.question_mark_case);
  }
}

// An option with the letter ? takes over getopt_long's answer for unknown
// options, so its case tells the two apart and the fixed case goes away.
TEST_F(OptionCasesTest, QuestionMarkLetterReplacesTheInvalidOptionCase) {
  // The argument-less option keeps the expected text to what the letter itself changes: the two
  // guards at the top of the case.
  const Written w = write("option \"query\" ? \"ask\" optional\n", without_help_and_version());
  // Both guards must come before update_arg, or an unknown option would be recorded as --query.
  // The first catches an unknown short letter, which getopt_long leaves in optopt. The second
  // catches an unknown long one: option_index is still negative, and the argument just scanned
  // starts with "--".
  EXPECT_EQ(w.short_cases,
            "case '?':\t/* ask.  */\n"
            "\n"
            "  if (optopt) /* '?' represents an unrecognized option */\n"
            "    goto failure;\n"
            "  if (option_index < 0 && optind > scan_position && strncmp (argv[optind - 1], \"--\", 2) == 0)\n"
            "    goto failure; /* so does an unrecognized long option */\n"
            "\n"
            "\n"
            "  if (update_arg( 0 , \n"
            "       0 , &(args_info->query_given),\n"
            "      &(local_args_info.query_given), optarg, 0, 0, ARG_NO,\n"
            "      check_ambiguity, override, 0, 0,\n"
            "      \"query\", '?',\n"
            "      additional_error))\n"
            "    goto failure;\n"
            "\n"
            "  break;\n");
  // Two labels for '?' in one switch would not compile, so the fixed case must go once the option
  // writes its own.
  EXPECT_FALSE(w.question_mark_case);
  // No colon follows the letter, because the option takes no argument.
  EXPECT_EQ(w.getopt_string, "?");
}

// A help option defined in the file keeps its own letter: its case must be
// reachable and its braces balanced.
TEST_F(OptionCasesTest, HelpOptionsOfTheFileAnswerByTheirLetter) {
  // The order matters: "plain" opens the chain, "full-help" interrupts it and "other" has to
  // continue after it. The hidden "a" comes last. Only "detailed-help" has a letter, so it is the
  // one that leaves case 0 for a case of its own.
  const Written w = write(
      "option \"detailed-help\" x \"mine\" optional details=\"more\"\n"
      "option \"plain\" - \"p\" optional\n"
      "option \"full-help\" - \"mine too\" optional\n"
      "option \"other\" - \"o\" optional\n"
      "option \"a\" - \"hid\" int optional hidden\n",
      {}, 0, 4);
  // Under the default settings the automatic help and version have cases too, so the test looks up
  // the one it is about instead of comparing the whole text.
  const std::string::size_type x = w.short_cases.find("case 'x'");
  // This has to stop the test: substr with npos as its start would throw std::out_of_range.
  ASSERT_NE(x, std::string::npos) << w.short_cases;
  // The text runs from the label to the end, so this must also be the last case. It has no braces,
  // since a case label, not an if, leads into the statements.
  EXPECT_EQ(w.short_cases.substr(x),
            "case 'x':\t/* Print help, including all details and hidden options, and exit.  */\n"
            "  cmdline_parser_print_detailed_help ();\n"
            "  cmdline_parser_free (&local_args_info);\n"
            "  exit (EXIT_SUCCESS);\n");
  // After a help fragment that follows a link of the chain, the next link
  // gets its indentation back.
  const std::string full_help_on =
      "    if (strcmp (long_options[option_index].name, \"full-help\") == 0) {\n"
      "      cmdline_parser_print_full_help ();\n"
      "      cmdline_parser_free (&local_args_info);\n"
      "      exit (EXIT_SUCCESS);\n"
      "    }\n"
      "\n"
      "    /* o.  */\n"
      "    else if (strcmp (long_options[option_index].name, \"other\") == 0)\n";
  // The help fragment begins with a plain if, even after the link for "plain", and "other" hangs
  // on that new if. This does no harm: if "plain" matched before, neither of the later names can
  // match. Only this stretch is compared, so the links around it may change freely.
  EXPECT_NE(w.long_cases.find(full_help_on), std::string::npos) << w.long_cases;
}

// When another option holds h, the recorded --help names no short letter in
// its messages, and it is a link of the chain in case 0.
TEST_F(OptionCasesTest, RecordedHelpWithoutLetterNamesNone) {
  // no_help stays unset, so --help still exists and is only recorded. Version is left out to keep
  // the chain down to a single link.
  Settings settings;
  settings.no_handle_help = true;
  settings.no_version = true;
  const Written w = write("option \"host\" h \"the host\" optional\n", settings);
  // The '-' passed to update_arg stands where a letter would, as it does for other long-only
  // options. Since this is an ordinary link and not a fragment that exits, the chain is closed
  // with a break.
  EXPECT_EQ(w.long_cases,
            "/* Print help and exit.  */\n"
            "if (strcmp (long_options[option_index].name, \"help\") == 0)\n"
            "{\n"
            "\n"
            "\n"
            "  if (update_arg( 0 , \n"
            "       0 , &(args_info->help_given),\n"
            "      &(local_args_info.help_given), optarg, 0, 0, ARG_NO,\n"
            "      check_ambiguity, override, 0, 0,\n"
            "      \"help\", '-',\n"
            "      additional_error))\n"
            "    goto failure;\n"
            "  cmdline_parser_free (&local_args_info);\n"
            "  return 0;\n"
            "\n"
            "}\n"
            "\n"
            "break;\n");
}

// Both outputs describe the same options to getopt_long and must agree on which take an argument,
// so one description serves for both.
TEST_F(OptionCasesTest, LongOptionRowsAndShortOptionString) {
  const Written w = write(
      "option \"name\" n \"d\" string optional\n"
      "option \"level\" l \"d\" int optional argoptional\n"
      "option \"on\" o \"d\" flag on\n"
      "option \"plain\" p \"d\" optional\n"
      "option \"size\" - \"d\" long optional argoptional\n"
      "option \"color\" c \"d\" enum values=\"red\",\"blue\" optional\n",
      without_help_and_version());
  // The second column is getopt_long's has_arg: 0 for no argument, 1 for a required one, 2 for an
  // optional one. Flags count as taking none, so "on" has 0, and argoptional turns 1 into 2, as
  // for "level". With NULL in the third column getopt_long returns the last one, so "size", which
  // has no letter, ends up in case 0.
  EXPECT_EQ(w.long_options,
            "        { \"name\",\t1, NULL, 'n' },\n"
            "        { \"level\",\t2, NULL, 'l' },\n"
            "        { \"on\",\t0, NULL, 'o' },\n"
            "        { \"plain\",\t0, NULL, 'p' },\n"
            "        { \"size\",\t2, NULL, 0 },\n"
            "        { \"color\",\t1, NULL, 'c' },\n");
  // One colon marks a required argument and two an optional one: n: for "name", l:: for "level",
  // bare o and p, c: for "color". "size" has no letter and does not appear.
  EXPECT_EQ(w.getopt_string, "n:l::opc:");
}

// getopt_long takes rows alike but for their names for one option: long-only
// options whose names start with the same byte and that take the same kind
// of argument get a val of their own each, whose labels lead into case 0.
// The others keep 0, and options with a letter their letter.
TEST_F(OptionCasesTest, LongOnlyOptionsThatStartAlikeGetValsOfTheirOwn) {
  // Three pairs share a first byte and an argument kind: dry-run with dry-mode, level with limit,
  // and the two names that begin with \xc3. The others each miss one condition: "lone" has an
  // optional argument where level and limit have a required one, "lift" has a letter, and
  // "verbose" has no partner.
  const Written w = write(
      "option \"dry-run\" - \"d\" flag off\n"
      "option \"level\" - \"d\" int optional\n"
      "option \"dry-mode\" - \"d\" optional\n"
      "option \"lone\" - \"d\" int optional argoptional\n"
      "option \"limit\" - \"d\" string optional\n"
      "option \"lift\" l \"d\" string optional\n"
      "option \"verbose\" - \"d\" flag off\n"
      "option \"\\xc3\\xa9t\\xc3\\xa9\" - \"d\" flag off\n"
      "option \"\\xc3\\xa0\" - \"d\" flag off\n",
      without_help_and_version(), 8);
  // The vals are handed out in the order of the description, not pair by pair: level takes 257
  // between dry-run with 256 and dry-mode with 258. Starting at 256 keeps them clear of the
  // letters, which fit in one byte.
  EXPECT_EQ(w.long_options,
            "        { \"dry-run\",\t0, NULL, 256 },\n"
            "        { \"level\",\t1, NULL, 257 },\n"
            "        { \"dry-mode\",\t0, NULL, 258 },\n"
            "        { \"lone\",\t2, NULL, 0 },\n"
            "        { \"limit\",\t1, NULL, 259 },\n"
            "        { \"lift\",\t1, NULL, 'l' },\n"
            "        { \"verbose\",\t0, NULL, 0 },\n"
            "        { \"\\xc3\\xa9t\\xc3\\xa9\",\t0, NULL, 260 },\n"
            "        { \"\\xc3\\xa0\",\t0, NULL, 261 },\n");
  // There is one label for each val in the rows above, and both lists must match: a val without a
  // label would never reach the name tests in case 0. No statement follows the labels, so control
  // falls through to what comes next.
  EXPECT_EQ(w.labels,
            "        case 256:\t/* Long options with no short option that share a prefix */\n"
            "        case 257:\n"
            "        case 258:\n"
            "        case 259:\n"
            "        case 260:\n"
            "        case 261:\n");
}

// Without such a pair, no label is written: the cases end as they did.
TEST_F(OptionCasesTest, NoLabelsWithoutLongOnlyOptionsThatStartAlike) {
  // Each option misses by one condition: dry-run and dry-mode start alike but differ in their
  // argument, and "draw" matches dry-run in both but has a letter.
  const Written w = write(
      "option \"dry-run\" - \"d\" flag off\n"
      "option \"dry-mode\" - \"d\" string optional\n"
      "option \"draw\" d \"d\" flag off\n",
      without_help_and_version(), 8);
  EXPECT_EQ(w.labels, "");
  // Without vals of their own, dry-run and dry-mode both return 0 and are told apart by name in
  // case 0. Their has_arg values, 0 and 1, are what keeps the two rows from looking alike to
  // getopt_long.
  EXPECT_EQ(w.long_options,
            "        { \"dry-run\",\t0, NULL, 0 },\n"
            "        { \"dry-mode\",\t1, NULL, 0 },\n"
            "        { \"draw\",\t0, NULL, 'd' },\n");
}

}  // namespace
