// The computed sections of the header (the structure members, the enum
// types, the counters, the values declarations) and the values arrays of
// the source, which follow the same walk over the options.
#pragma once

class LineText;
struct SectionInput;

void generate_enum_types(LineText &out, const SectionInput &in);
void generate_option_arg(LineText &out, const SectionInput &in);
void generate_option_given(LineText &out, const SectionInput &in);
void generate_group_counters(LineText &out, const SectionInput &in);
void generate_mode_counters(LineText &out, const SectionInput &in);
void generate_option_values_decl(LineText &out, const SectionInput &in);
// The accepted-values arrays of the source.
void generate_option_values(LineText &out, const SectionInput &in);
