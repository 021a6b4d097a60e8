// One run of the tool: read the description, complete it, generate.
#pragma once

#include "model/description.h"
#include "standard_output.h"

// Reads the description into `description`, which starts empty; what it
// prints goes to `out`.
int quorrel_run(int argc, char **argv, StandardOutput &out, Description &description);
