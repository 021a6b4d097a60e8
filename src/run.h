// One run of the tool: read the description, complete the model, generate.
#pragma once

int quorrel_run(int argc, char **argv);
