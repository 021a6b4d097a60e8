/*
 * Escapes a text only when a scan says that it may need it, and otherwise returns the caller's own
 * string. The result refers to either `text` or `scratch`, so both must outlive it, and reusing
 * `scratch` overwrites an earlier result.
 */
#include "gen/case_facts.h"

#include "gen/option_facts.h"
#include "gen/safe_text.h"
#include "model/argsdef.h"

const std::string &literal_safe(const std::string &text, std::string &scratch) {
  if (c_literal_unchanged(text, false))
    return text;
  scratch = c_string_safe(text);
  return scratch;
}

const std::string &format_safe(const std::string &text, std::string &scratch) {
  if (c_literal_unchanged(text, true))
    return text;
  scratch = c_format_safe(text);
  return scratch;
}

const std::string &comment_safe(const std::string &text, std::string &scratch) {
  if (c_comment_unchanged(text))
    return text;
  scratch = c_comment_safe(text);
  return scratch;
}

const std::string &type_constant_text(const std::string *texts, const quorrel_option &opt) {
  // Has to come before the next line, which indexes the array with the type unchecked.
  type_constant_of(opt);  // checks the type
  return texts[opt.arg_type];
}
