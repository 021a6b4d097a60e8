// Stub: replaced by group_mode_checks's sections.
#include "gen/cmdline_parser_creator.h"

void CmdlineParserCreator::generate_check_modes(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_handle_group(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_reset_groups(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_handle_required(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_handle_dependencies(std::ostream &, unsigned) {}
