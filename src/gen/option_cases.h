// The parse loop's cases, the long_options table and the labels of the
// vals of their own (long_option_vals.h).
#pragma once

class LineText;
struct SectionInput;

// The cases of the options with a short letter.
void generate_handle_option(LineText &out, const SectionInput &in);
// The if / else-if chain of the long-only options inside case 0.
void generate_handle_no_short_option(LineText &out, const SectionInput &in);
// The labels that lead the vals of their own into case 0.
void generate_shared_prefix_labels(LineText &out, const SectionInput &in);
void generate_long_option_struct(LineText &out, const SectionInput &in);
