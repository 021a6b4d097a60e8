// The per-option lines of the source's fixed functions: clear_given,
// clear_args, init_args_info, <parser>_release, <parser>_dump, and the
// release of the temporary lists when a parse fails.
#pragma once

#include "model/option.h"

class LineText;
struct SectionInput;

void generate_given_init(LineText &out, const SectionInput &in);
void generate_clear_arg(LineText &out, const SectionInput &in);
void generate_init_args_info(LineText &out, const SectionInput &in);
void generate_free(LineText &out, const SectionInput &in);
void generate_list_free(LineText &out, const SectionInput &in);
void generate_file_save_loop(LineText &out, const SectionInput &in);
// The release lines of one option, as <parser>_release writes them.
void generate_option_release(LineText &out, const quorrel_option &opt);
