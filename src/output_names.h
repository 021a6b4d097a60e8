// The names that the tool's options give the generated code, checked before
// it is written: the parser function's and the structure's names must be
// C identifiers and no keyword, and the header's name one that the source's
// #include line can hold.
#pragma once

#include "settings.h"

// False after a message on standard error for each name that cannot be.
bool output_names_valid(const Settings &settings);
