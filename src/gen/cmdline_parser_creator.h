// The generator of one run: it knows every setting, is both the header and
// the source template, and writes their computed sections from the model.
// Its methods are split by concern over several files:
//   cmdline_parser_creator.cpp   settings, constructor, generate, file names
//   header_sections.cpp          the header's computed sections
//   help_text.cpp                the help arrays, from the help facts
//   source_file.cpp              the source file and its fixed parts
//   option_lines.cpp             per-option init, reset, release, dump lines
//   option_cases.cpp             the parse loop's cases, long_options, getopt string
//   group_mode_checks.cpp        groups, modes, required options, dependencies
//   multiple_sections.cpp        options given several times
//   custom_getopt.cpp            the included getopt_long
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gen/c_source_gen_class.h"
#include "gen/header_gen_class.h"
#include "help/help_facts.h"
#include "model/option.h"
#include "settings.h"

struct OptionSubsets;
struct HelpLists;
class HelpRowWriter;
class OutputFiles;

class CmdlineParserCreator : public header_gen_class, public c_source_gen_class {
 public:
  // The help facts are the driver's, made from the same settings.
  CmdlineParserCreator(const Settings &run_settings, const HelpFacts &help_facts);
  // Forgets the mode maps built from this run's option list.
  ~CmdlineParserCreator() override;

  // Writes the header, then the source, and puts both in place only when
  // both are complete; 0, or 1 after a message.
  int generate();
  int generate_header_file(OutputFiles &outputs);
  int generate_source(OutputFiles &outputs);
  // Sets the per-type flags of the source template from the option list.
  void set_has_arg_types();

  // Help arrays (computed sections of the source).
  void generate_help_option_print(LineText &out) override;
  void generate_full_help_option_print(LineText &out) override;
  void generate_detailed_help_option_print(LineText &out) override;

  // Header sections.
  void generate_enum_types(LineText &out) override;
  void generate_group_counters(LineText &out) override;
  void generate_mode_counters(LineText &out) override;
  void generate_option_arg(LineText &out) override;
  void generate_option_given(LineText &out) override;
  void generate_option_values_decl(LineText &out) override;
  // The accepted-values arrays of the source.
  void generate_option_values(LineText &out) override;

  // Source sections: per-option lines.
  void generate_clear_arg(LineText &out) override;
  void generate_file_save_loop(LineText &out) override;
  void generate_free(LineText &out) override;
  void generate_given_init(LineText &out) override;
  void generate_init_args_info(LineText &out) override;
  void generate_list_free(LineText &out) override;
  // The release lines of one option, as <parser>_release writes them.
  void free_option(const quorrel_option &opt, LineText &out);
  // Source sections: the parse loop.
  void generate_handle_option(LineText &out) override;
  void generate_handle_no_short_option(LineText &out) override;
  void generate_long_option_struct(LineText &out) override;
  // The labels that lead the vals of their own (long_option_vals.h) into case 0.
  void generate_shared_prefix_labels(LineText &out) override;
  std::string generate_getopt_string();
  // Source sections: groups, modes, required options, dependencies.
  void generate_check_modes(LineText &out) override;
  void generate_handle_group(LineText &out) override;
  void generate_reset_groups(LineText &out) override;
  void generate_handle_required(LineText &out) override;
  void generate_handle_dependencies(LineText &out) override;
  // Source sections: options given several times.
  void generate_list_def(LineText &out) override;
  void generate_multiple_fill_array(LineText &out) override;
  void generate_update_multiple_given(LineText &out) override;
  // Source section: the included getopt_long.
  void generate_custom_getopt(LineText &out) override;

 private:
  // The cases of one pass over the options: those with a short letter, or
  // the long-only ones inside case 0.
  void handle_options(LineText &out, bool has_short_option);
  // The automatic help and version options (by long name, unless the
  // description replaces them).
  bool is_help_option(const quorrel_option &opt) const;
  bool is_version_option(const quorrel_option &opt) const;
  // Whether some option's case stores its occurrence through update_arg.
  bool calls_update_arg() const;
  // The break that ends case 0 after its long-only links, on a line of its own.
  void generateBreak(LineText &out);
  // The options some sections are about, found when first asked for: the
  // model does not change while the files are generated.
  const OptionSubsets &option_subsets();
  std::shared_ptr<const OptionSubsets> subsets;
  // The help lists of the help arrays (help_text.cpp): each computed once
  // for the arrays that show it, and released once the last is written.
  std::shared_ptr<HelpLists> help_lists;
  // An empty store, whose option lines are made as this creator makes them.
  std::shared_ptr<HelpLists> new_help_lists() const;
  // Computes the list when it is not yet, handing each row's text to
  // `rows_out` when one is given; its index in the lists.
  int computed_help_list(bool include_hidden, bool include_details,
                         HelpRowWriter *rows_out = nullptr);
  // The rows of the initialiser of the help array `array`.
  void write_help_rows(LineText &out, bool include_hidden, bool include_details,
                       const std::string &array);
  // The char arrays of the rows of the help array with an initialiser that
  // are too long for a literal, written before it; the rows, by number.
  void generate_help_row_arrays(LineText &out) override;
  std::vector<std::size_t> help_row_arrays;
  // The assignments that make a shorter help array point at the rows of the
  // one with hidden options and details.
  void write_help_assignments(LineText &out, bool short_hidden, bool short_details,
                              const std::string &target, const std::string &source);
  // Makes the rows of a list one by one and hands each to `on_row`, with
  // its text when it was made now; with `keep`, the store keeps the texts
  // that are not option lines.
  template <typename OnRow>
  void visit_help_rows(HelpLists &store, int variant, bool keep, OnRow &&on_row);
  // The run's settings, as the driver made them.
  const Settings settings;
  // The run's help facts, which the help arrays and the usage text read.
  const HelpFacts &help;
  // The long_options val of each option without a letter that shares an
  // abbreviation (0 for every other option), in option order.
  std::vector<int> own_long_vals;
  std::string header_filename;
  std::string c_filename;
};
