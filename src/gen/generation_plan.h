// The generation plan: every name and flag the writers of the header and the
// source read, computed once from the options, the settings and the help
// facts before the first byte is written, and const from then on.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gen/option_subsets.h"
#include "help/help_facts.h"
#include "model/argsdef.h"
#include "model/description.h"
#include "model/option_list.h"
#include "settings.h"

// A package text as the source holds it: a literal's contents or, for a
// text longer than a literal may be, a char array's initializer.
struct PackageText {
  std::string text;
  bool in_array = false;
};

// Mode name (byte order) to one pair per option of the mode, in list order:
// its variable name and its long name as string literal contents, as the
// mode conflict checks list them. Modes that no option uses have no entry.
using ModeOptionMap = std::map<std::string, std::vector<std::pair<std::string, std::string>>>;

struct GenerationPlan {
  // Names.
  std::string struct_name;          // the structure: args_info's type
  std::string parser_name;          // the parse function
  std::string header_comment_name;  // file name without directory, safe in a comment
  std::string header_comment_ext;
  std::string header_include_name;  // the include line's name, directories kept
  std::string generator_version;    // "version 2.22.6" or empty
  std::string include_guard;        // without "_H"
  std::string package_var_name;     // <PARSER>_PACKAGE
  std::string package_var_val;      // "\"name\"" or PACKAGE
  std::string version_var_name;     // <PARSER>_VERSION
  std::string version_var_val;      // "\"1.0\"" or VERSION
  std::string command_line;         // safe in the banner comment
  std::string header_path;          // where the header is written
  std::string source_path;          // where the source is written

  // The package texts and the usage, escaped for the source.
  PackageText purpose, description, versiontext, usage;
  std::string getopt_string;

  // What the settings ask for.
  bool generate_config_parser = false;
  bool generate_string_parser = false;
  bool cmd_list = false;  // one of both
  bool include_getopt = false;
  bool handle_unnamed = false;  // the structure holds the unnamed arguments
  bool handle_error = true;     // the parse functions exit when parsing failed
  bool handle_help = true;      // the automatic help options print and exit
  bool handle_version = true;
  bool no_help = false;  // no automatic help options
  bool no_version = false;
  bool no_options = false;
  bool no_package = false;
  bool strict_hidden = false;

  // What the options need.
  bool has_values = false;
  bool has_details = false;
  bool has_hidden = false;
  // check_modes is called only by the conflict checks of two modes that
  // have options; with fewer it would stand unused.
  bool has_modes = false;
  bool has_typed_options = false;
  bool multiple_options = false;
  bool multiple_options_with_type = false;
  bool multiple_options_string = false;
  bool multiple_options_all_string = false;
  bool multiple_options_with_default = false;
  bool multiple_optional_number = false;
  bool check_required_options = false;
  // An option with the letter '?' takes the place of the fixed case '?'.
  bool handle_question_mark = true;
  bool update_arg_used = false;  // some option's case calls update_arg
  bool strdup_needed = false;
  // One flag per argument type in use, by ArgType.
  bool has_arg[ARG_TYPE_COUNT] = {};

  // The long_options val of each option without a letter that shares an
  // abbreviation (0 for every other option), in option order.
  std::vector<int> own_long_vals;
  OptionSubsets subsets;
  ModeOptionMap mode_options;
  // "ARG_STRING" and the like, by type, for the parse loop's cases.
  std::array<std::string, ARG_TYPE_COUNT> type_constants;

  // The help arrays: the richest one (which the structure's help members
  // point into and which has an initialiser), the sizes of the arrays
  // filled by assignment (with their terminating null; empty when the
  // array has an initialiser), and the rows of the richest one, by number,
  // too long for a literal, which get a char array of their own.
  std::string richest_help_array;
  std::string full_help_array_size;
  std::string help_array_size;
  std::vector<std::size_t> help_row_arrays;
  // The marker after the description of a required option.
  std::string show_required;

  // The automatic help and version options, by long name, unless the
  // description replaces them.
  bool is_help_option(const quorrel_option &opt) const;
  bool is_version_option(const quorrel_option &opt) const;
};

// The plan of one run, from the completed model.
GenerationPlan generation_plan(const Description &description, const Settings &settings,
                               const HelpFacts &help);

// What every computed section of the generated files reads: the plan and
// the records it was made from.
struct SectionInput {
  const GenerationPlan &plan;
  const OptionList &options;
  const std::map<std::string, Group> &groups;
  const std::map<std::string, Mode> &modes;
  const HelpFacts &help;
};
