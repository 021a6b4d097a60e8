// The help and version options every generated parser gets unless told not to.
#pragma once

#include "model/description.h"
#include "settings.h"

// Puts the automatic options at the front of the option list, so that it
// begins help, detailed-help, full-help, version (each only when added):
// the settings' no-help, no-version and strict-hidden decide which.
void add_automatic_options(Description &description, const Settings &settings);
