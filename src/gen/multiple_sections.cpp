// The sections for options given several times; they write nothing yet.
#include "gen/cmdline_parser_creator.h"

void CmdlineParserCreator::generate_list_def(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_multiple_fill_array(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_update_multiple_given(std::ostream &, unsigned) {}
