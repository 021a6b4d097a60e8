// The included getopt_long, written where the source asks for it (only with
// --include-getopt; the template tests the flag).
#include "gen/cmdline_parser_creator.h"
#include "gen/custom_getopt_gen_class.h"

void CmdlineParserCreator::generate_custom_getopt(std::ostream &stream, unsigned indent) {
  custom_getopt_gen_gen_class getopt;
  getopt.short_optstring = getopt_string.size() < 2;
  getopt.generate_custom_getopt_gen(stream, indent);
}
