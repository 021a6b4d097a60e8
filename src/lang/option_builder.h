// The option statement being read, and what happens when it is complete.
#pragma once

#include <optional>
#include <string>

#include "lang/parse_context.h"
#include "model/option.h"

enum OptionStatementKind { PLAIN_OPTION, GROUP_OPTION, MODE_OPTION };

// Starts a fresh record for the properties that follow.
void begin_option();
quorrel_option &building_option();
// Names the record, checks it and adds it to the model; false (after the
// report) when the model rejects it.
bool finish_option(const ParseContext &context, int line, int kind,
                   std::optional<std::string> long_name, char short_name,
                   std::optional<std::string> description);
// A text statement: it follows the last option statement in the help, or,
// before any, waits for the next option.
void add_free_text(const std::string &text);
// Forgets a record left over by an aborted parse.
void reset_option_builder();
