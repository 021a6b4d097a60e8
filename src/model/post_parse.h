// What the driver does to each option record once the description is read.
#pragma once

#include <string>

struct Description;
struct quorrel_option;

// An option of the file whose required state the file left open becomes
// optional when `default_optional` is set, required otherwise.
void set_default_required_property(quorrel_option &opt, bool default_optional);

// Reports an option of the file that depends on itself or on an option the
// file does not define (the automatic options count as undefined); true
// when there was nothing to report.
bool check_dependency(const Description &description, const quorrel_option &opt);

// Gives the option its identifier for the generated code.
void set_var_name(quorrel_option &opt);
