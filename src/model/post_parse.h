// Passes the driver runs over the model once the description is read.
#pragma once

// Options whose required state the file left open become optional when
// default_to_optional is set, required otherwise.
void set_default_required_properties();

// Reports every option that depends on itself or on an undefined option;
// true when there was nothing to report.
bool check_dependencies();

// Gives every option its identifier for the generated code.
int canonize_vars();
