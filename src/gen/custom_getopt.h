// The included getopt_long, written where the source asks for it (only with
// --include-getopt; the template tests the flag).
#pragma once

class LineText;
struct SectionInput;

void generate_custom_getopt(LineText &out, const SectionInput &in);
