// The help and version options every generated parser gets unless told not to.
#pragma once

struct AutomaticOptionSettings {
  bool no_help = false;
  bool no_version = false;
  bool strict_hidden = false;
};

// Puts the automatic options at the front of the option list, so that it
// begins help, detailed-help, full-help, version (each only when added).
void add_automatic_options(const AutomaticOptionSettings &settings);
