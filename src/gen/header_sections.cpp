// Stub: replaced by the header sections.
#include "gen/cmdline_parser_creator.h"

void CmdlineParserCreator::generate_enum_types(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_group_counters(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_mode_counters(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_option_arg(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_option_given(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_option_values_decl(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_option_values(std::ostream &, unsigned) {}
