// The manual page of the described program, in the man(7) macro language.
#pragma once

#include <string>
#include <vector>

#include "docs/man_include.h"

struct Description;
struct HelpFacts;

// What the page holds beside the description's texts.
struct ManPageExtras {
  // The parser ends the program when the command line is rejected, so the
  // page can say the exit status.
  bool exit_status = true;
  // Sections from --man-include, in their order, after the page's own.
  std::vector<ManIncludedSection> included;
};

// From the help facts: NAME, SYNOPSIS, DESCRIPTION, OPTIONS (as the help
// lists them, with details, hidden options left out), EXIT STATUS when `extras` says so, VERSION and
// the included sections, under a title line with the program name in
// capitals, section 1 and `date`. Needs the package and version.
std::string man_page(const Description &description, const HelpFacts &help,
                     const std::string &date, const ManPageExtras &extras);

// The names of the sections the page writes itself (DESCRIPTION and
// OPTIONS even where it leaves them out), which no included section may take.
std::vector<std::string> man_page_own_sections(bool exit_status);
