// The help arrays of the source, from the help facts' lists: the facts the
// plan needs of them, and their writer.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "help/help_facts.h"
#include "model/option_list.h"

class LineText;
struct HelpLists;
class HelpRowWriter;
struct SectionInput;

// The rows of the help array that shows these, its terminating null
// included.
std::size_t help_array_rows(const HelpFacts &help, bool include_hidden, bool include_details);

// The rows, by number, of the help array that shows these whose text is too
// long for a literal, in increasing order.
std::vector<std::size_t> long_help_rows(const OptionList &options, const HelpFacts &help,
                                        const std::string &show_required, bool include_hidden,
                                        bool include_details);

// The writer of the help arrays of one source file (the sections
// help_row_arrays, detailed_help_option_print, full_help_option_print and
// help_option_print, in that order). An option's line does not depend on
// the array it is in: the rows of the first array written are kept (their
// sizes and hashes) for the later ones, which point into it, and released
// once the last is written.
class HelpArrays {
 public:
  explicit HelpArrays(const SectionInput &in);
  ~HelpArrays();

  // The char arrays of the rows of the array with an initialiser that are
  // too long for a literal, written before it.
  void write_row_arrays(LineText &out);
  void write_detailed(LineText &out);
  void write_full(LineText &out);
  void write_plain(LineText &out);

 private:
  // Computes the list when it is not yet, handing each row's text to
  // `rows_out` when one is given; its index in the lists.
  int computed_list(bool include_hidden, bool include_details, HelpRowWriter *rows_out = nullptr);
  // The rows of the initialiser of the help array `array`.
  void write_rows(LineText &out, bool include_hidden, bool include_details,
                  const std::string &array);
  // The assignments that make a shorter help array of `size` rows point at
  // the rows of the one with hidden options and details.
  void write_assignments(LineText &out, bool short_hidden, bool short_details,
                         const std::string &target, const std::string &source,
                         const std::string &size);

  const SectionInput &in;
  std::unique_ptr<HelpLists> lists;
};
