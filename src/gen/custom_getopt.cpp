// The included getopt_long section; it writes nothing yet.
#include "gen/cmdline_parser_creator.h"

void CmdlineParserCreator::generate_custom_getopt(std::ostream &, unsigned) {}
