// Internal consistency checks of the generator. The model's rules make them
// unreachable for accepted input; reaching one is a bug in the tool.
#pragma once

// Writes "quorrel: bug found in FILE:LINE!!" and aborts.
[[noreturn]] void quorrel_bug(const char *file, int line);

#define QUORREL_BUG() quorrel_bug(__FILE__, __LINE__)
