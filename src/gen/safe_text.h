// Text from a description file placed into generated C: it may land in a
// comment, a string literal or a printf format, and must never be able to end
// the comment or literal around it or add a directive to the format. Text that
// is already safe comes back unchanged.
#pragma once

#include <string>

// Inside a string literal: each backslash pair is kept as written, any other
// double quote is escaped, a real line break becomes backslash-n, a lone final
// backslash is doubled, and "??" is written "?\?" so no trigraph can form.
std::string c_string_safe(const std::string &text);
// Inside a /* */ comment: "*/" becomes "*\/", "/*" becomes "/\*" and "??"
// becomes "?\?" (a trigraph could splice lines).
std::string c_comment_safe(const std::string &text);
// Inside a string literal used as a printf format: as c_string_safe, with
// every '%' doubled.
std::string c_format_safe(const std::string &text);
