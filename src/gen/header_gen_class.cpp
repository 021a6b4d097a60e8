// Stub: replaced by the header template.
#include "gen/header_gen_class.h"

void header_gen_class::generate_header(std::ostream &, unsigned) {}
