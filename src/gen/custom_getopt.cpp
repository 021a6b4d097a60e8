// The included getopt_long, written where the source asks for it (only with
// --include-getopt; the template tests the flag).
#include "gen/cmdline_parser_creator.h"
#include "gen/line_text.h"
#include "skel_fragments/custom_getopt_gen.h"

void CmdlineParserCreator::generate_custom_getopt(LineText &out) {
  custom_getopt_gen_fragment getopt;
  getopt.short_optstring = getopt_string.size() < 2;
  getopt.write(out);
}
