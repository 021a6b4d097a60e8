// Further sections of a manual page, from a plain text file (--man-include).
#pragma once

#include <string>
#include <vector>

// A run of lines of an included section: a paragraph, filled as the page's
// other texts, or an example (lines that begin with two blanks), shown as
// written. `after_blank`: an empty line comes before it in its section.
struct ManIncludedBlock {
  bool example = false;
  bool after_blank = false;
  std::vector<std::string> lines;  // as written, trailing blanks dropped
};

struct ManIncludedSection {
  std::string name;  // as written between the brackets, one blank between words
  std::vector<ManIncludedBlock> blocks;
};

// Splits `text`, the contents of the file `file_name`, into sections: a line
// "[NAME]" starts one, the lines up to the next such line are its text.
// A heading without a name, text before the first heading, a section
// without text, one of `own_sections` (the page's own, compared without
// regard to case or runs of blanks) and a section given twice are errors:
// false, with "FILE:LINE: message" in `error`.
bool parse_man_include(const std::string &text, const std::string &file_name,
                       const std::vector<std::string> &own_sections,
                       std::vector<ManIncludedSection> &sections, std::string &error);

// The same for the file at `path`; a file that cannot be read is an error too.
bool read_man_include(const std::string &path, const std::vector<std::string> &own_sections,
                      std::vector<ManIncludedSection> &sections, std::string &error);
