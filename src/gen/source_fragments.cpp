/*
 * Copies the object's names and group flag into a clear_given_fragment, which writes the lines.
 */
#include "gen/source_fragments.h"

#include "gen/line_text.h"
#include "skel_fragments.h"

void clear_given_gen_class::generate_clear_given(LineText &out) const {
  clear_given_fragment given;
  given.struct_name = struct_name;
  given.var_name = var_name;
  given.group = group;
  given.write(out);
}
