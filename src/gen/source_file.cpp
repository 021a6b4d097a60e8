// Stub: replaced by the source template.
#include "gen/cmdline_parser_creator.h"

void c_source_gen_class::generate_c_source(std::ostream &, unsigned) {}
int CmdlineParserCreator::generate_source() { return 0; }
