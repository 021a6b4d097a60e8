/*
 * Fills a fragment with the parser name and error flag, then writes it through a LineText at the
 * caller's indentation.
 */
#include "gen/exit_failure_gen_class.h"

#include "gen/line_text.h"
#include "skel_fragments/exit_failure.h"

void exit_failure_gen_class::generate_exit_failure(std::ostream &stream, unsigned indent) const {
  exit_failure_fragment exit_failure;
  exit_failure.parser_name = parser_name;
  exit_failure.handle_error = handle_error;
  LineText out(stream, indent, LineText::FRAGMENT_BUFFER);
  exit_failure.write(out);
  // Hands over what the LineText still holds.
  out.finish();
}
