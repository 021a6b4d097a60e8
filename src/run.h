// One run of the tool: read the description, complete it, generate.
#pragma once

#include "model/description.h"

// Reads the description into `description`, which starts empty.
int quorrel_run(int argc, char **argv, Description &description);
