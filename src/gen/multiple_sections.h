// The sections for options given several times: the temporary lists, their
// move into the structure's arrays, and the addition of this parse's counts.
#pragma once

class LineText;
struct SectionInput;

void generate_list_def(LineText &out, const SectionInput &in);
void generate_multiple_fill_array(LineText &out, const SectionInput &in);
void generate_update_multiple_given(LineText &out, const SectionInput &in);
