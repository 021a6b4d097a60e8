// Questions about the option list asked outside the generation plan. Each
// walks the list once and stops as soon as it knows.
#pragma once

class OptionList;

bool has_options_with_mode(const OptionList &options);
