// The checks after the scan: group counts and the group reset functions,
// mode conflicts, required options and groups, and dependencies.
#pragma once

class LineText;
struct SectionInput;

void generate_handle_group(LineText &out, const SectionInput &in);
void generate_reset_groups(LineText &out, const SectionInput &in);
void generate_check_modes(LineText &out, const SectionInput &in);
void generate_handle_required(LineText &out, const SectionInput &in);
void generate_handle_dependencies(LineText &out, const SectionInput &in);
