// Error reports of the description's front end, on standard error.
#pragma once

#include <string>

#include "model/option.h"

struct ReadState;

// "FILE:LINE: MESSAGE TOKEN", then the source line and a caret under the
// column reached, when the line is known.
void yyerror(ReadState &state, const char *message);
// "FILE:LINE: MESSAGE" with the file and line of the option's statement.
void yyerror(const quorrel_option &opt, const char *message);
// "FILE:LINE: MESSAGE" with the description file's name (null: standard
// input, reported as the tool).
void yyerror_at(const char *file_name, int line, const std::string &message);
// Reports a rejected option definition; returns the status unchanged.
int check_result(int status, const quorrel_option &opt);
