// Texts the parse loop's sections write for every option, made without a
// copy where the text is already safe as it stands.
#pragma once

#include <string>

#include "model/option.h"

// `text` as c_string_safe makes it: `text` itself when no byte of it can
// need an escape, else the escaped text, kept in `scratch`.
const std::string &literal_safe(const std::string &text, std::string &scratch);
// Likewise for c_format_safe.
const std::string &format_safe(const std::string &text, std::string &scratch);
// Likewise for c_comment_safe.
const std::string &comment_safe(const std::string &text, std::string &scratch);

// "ARG_STRING" and the like, from the texts by type (the plan's).
const std::string &type_constant_text(const std::string *texts, const quorrel_option &opt);
