// The option statement being read, and what happens when it is complete.
#pragma once

#include <optional>
#include <string>

#include "lang/read_state.h"
#include "model/option.h"

enum OptionStatementKind { PLAIN_OPTION, GROUP_OPTION, MODE_OPTION };

// Starts a fresh record for the properties that follow.
void begin_option(ReadState &state);
quorrel_option &building_option(ReadState &state);
// Names the record, checks it and adds it to the description; false (after
// the report) when it is rejected.
bool finish_option(ReadState &state, int line, int kind, std::optional<std::string> long_name,
                   char short_name, std::optional<std::string> description);
// A text statement: it follows the last option statement in the help, or,
// before any, waits for the next option.
void add_free_text(ReadState &state, const std::string &text);
// The section in force for the options that follow (description may be null).
void set_section(ReadState &state, const char *name, const char *description);
