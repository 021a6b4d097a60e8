// The manual page of the described program, in the man(7) macro language.
#pragma once

#include <string>

class CmdlineParserCreator;

// NAME, SYNOPSIS, DESCRIPTION, OPTIONS (as the help lists them, with details,
// hidden options left out) and VERSION, under a title line with the program
// name in capitals, section 1 and `date`. Needs the package and version.
std::string man_page(CmdlineParserCreator &generator, const std::string &date);
