// The included getopt_long, written where the source asks for it (only with
// --include-getopt; the template tests the flag).
#include "gen/custom_getopt.h"
#include "gen/generation_plan.h"
#include "gen/line_text.h"
#include "skel_fragments/custom_getopt_gen.h"

void generate_custom_getopt(LineText &out, const SectionInput &in) {
  custom_getopt_gen_fragment getopt;
  getopt.short_optstring = in.plan.getopt_string.size() < 2;
  getopt.write(out);
}
