// What the driver does to the model between reading the description and
// generating: required states, dependencies, automatic options, pending
// text and variable names, in that order.
#pragma once

#include "auto_options.h"

struct CompletionSettings {
  bool default_optional = false;  // options are optional unless stated
  AutomaticOptionSettings automatic;
};

// False when a dependency is unsound (each problem has been reported).
bool complete_model(const CompletionSettings &settings);
