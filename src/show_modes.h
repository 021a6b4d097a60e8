// Printing the help or version text a generated parser would print, instead
// of generating it.
#pragma once

class CmdlineParserCreator;

// The package and version line, an empty line, then purpose, usage,
// description and the help lines, as the generated --help prints them; with
// hidden options, and with details, as asked.
void show_help(CmdlineParserCreator &generator, bool include_hidden, bool include_details);
// The package and version line.
void show_version();
// The manual page, dated from SOURCE_DATE_EPOCH or today; 1 with a message
// when SOURCE_DATE_EPOCH is malformed, else 0.
int show_man(CmdlineParserCreator &generator);
