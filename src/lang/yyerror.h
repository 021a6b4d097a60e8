// Error reports of the description's front end, on standard error.
#pragma once

#include <string>

#include "model/option.h"

// "FILE:LINE: MESSAGE TOKEN", then the source line and a caret under the
// column reached, when the line is known.
void yyerror(const char *message);
// "FILE:LINE: MESSAGE" with the file and line of the option's statement.
void yyerror(const quorrel_option &opt, const char *message);
// "FILE:LINE: MESSAGE" with the description file's name.
void yyerror_at(int line, const std::string &message);
// Reports a rejected option definition; returns the status unchanged.
int check_result(int status, const quorrel_option &opt);
