// Reading a description.
#pragma once

#include <cstddef>
#include <cstdio>

#include "lang/parse_context.h"
#include "model/description.h"

// Parses the description on the stream into `description`, which starts
// empty but for its input file's name; 0 on success, non-zero after the
// error has been reported. The description keeps what was read before an
// error.
int quorrel_parse_stream(std::FILE *in, const ParseContext &context, Description &description);
// The same on a description held in memory (used by the fuzz target).
int quorrel_parse_buffer(const char *data, std::size_t size, const ParseContext &context,
                         Description &description);
