// The rules by which an option definition is accepted or rejected.
#pragma once

#include <memory>
#include <string>

#include "model/acceptedvalues.h"
#include "model/description.h"
#include "model/option.h"

// True when the type is not numeric, or the C conversion for the type
// consumes the whole text (integers with automatic base); empty is valid.
bool check_numeric_validity(const std::string &text, int type);
// True when every value passes check_numeric_validity.
bool check_values(const AcceptedValues &values, int type);

// Whether the file may define an option named help (version): only when
// the tool is told not to add its own.
struct AutomaticNamesFree {
  bool help = false;
  bool version = false;
};

// Completes and validates an option the front end filled from a statement
// (its section and the text before it set already).
int quorrel_check_option(const Description &description, quorrel_option &opt, bool is_group_option,
                         bool is_mode_option, const AutomaticNamesFree &names_free);

// Builds and checks a record from explicit values without adding it (the
// automatic options). The short letter '-' means none. On a non-zero result
// `out` is left empty.
int quorrel_create_option(const Description &d, std::unique_ptr<quorrel_option> &out,
                          const char *long_name,
                          char short_name, const char *description, int type, int flag_state,
                          int required, const char *default_value, const char *group_name,
                          const char *mode_name, const char *type_str,
                          std::unique_ptr<AcceptedValues> values, bool multiple,
                          bool arg_optional);
