// Questions about the option list that decide which parts the generated
// files need. Each walks the list once and stops as soon as it knows.
#pragma once

bool has_values();
bool has_multiple_options();
bool has_multiple_options_with_type();
bool has_multiple_options_with_default();
// A multiple option whose numeric value may be left out.
bool has_multiple_options_with_optional_number();
bool has_multiple_options_string();
bool has_multiple_options_all_string();
bool has_options_with_type();
bool has_options_with_mode();
bool has_options_with_details(bool strict_hidden);
bool has_required();
bool has_dependencies();
bool has_hidden_options();
