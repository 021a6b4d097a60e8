// Stub: replaced by option_lines's sections.
#include "gen/cmdline_parser_creator.h"

void CmdlineParserCreator::generate_clear_arg(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_file_save_loop(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_free(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_given_init(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_init_args_info(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_list_free(std::ostream &, unsigned) {}
void CmdlineParserCreator::free_option(const quorrel_option &, std::ostream &, unsigned) {}
