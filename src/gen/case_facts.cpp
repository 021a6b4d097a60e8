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

const std::string &type_constant_text(const quorrel_option &opt) {
  static const std::string *const texts = [] {
    static std::string made[ARG_TYPE_COUNT];
    for (int type = 0; type < ARG_TYPE_COUNT; ++type)
      if (arg_type_constants[type])
        made[type] = arg_type_constants[type];
    return made;
  }();
  type_constant_of(opt);  // checks the type
  return texts[opt.arg_type];
}
