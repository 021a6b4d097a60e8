// Stub: replaced by option_cases's sections.
#include "gen/cmdline_parser_creator.h"

void CmdlineParserCreator::generate_handle_option(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_handle_no_short_option(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_long_option_struct(std::ostream &, unsigned) {}
std::string CmdlineParserCreator::generate_getopt_string() { return ""; }
void CmdlineParserCreator::handle_options(std::ostream &, unsigned, bool) {}
void CmdlineParserCreator::generateBreak(std::ostream &, unsigned) {}
