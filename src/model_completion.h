// What the driver does to the model between reading the description and
// generating: required states, dependencies, automatic options, pending
// text, variable names and the check of the identifiers, in that order.
#pragma once

#include "model/description.h"
#include "settings.h"

// False when a dependency is unsound or two names make the same identifier
// (each problem has been reported).
bool complete_model(Description &description, const Settings &settings);
