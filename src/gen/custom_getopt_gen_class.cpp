/*
 * Copies the flag into a fragment, which writes its text through a LineText set over the caller's
 * stream.
 */
#include "gen/custom_getopt_gen_class.h"

#include "gen/line_text.h"
#include "skel_fragments/custom_getopt_gen.h"

void custom_getopt_gen_gen_class::generate_custom_getopt_gen(std::ostream &stream,
                                                             unsigned indent) const {
  custom_getopt_gen_fragment getopt;
  getopt.short_optstring = short_optstring;
  LineText out(stream, indent);
  getopt.write(out);
  // The LineText can still hold text here; this hands over the rest.
  out.finish();
}
