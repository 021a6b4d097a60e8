#include "gen/option_case_fragments.h"

#include "gen/line_text.h"
#include "skel_fragments.h"

void generic_option_gen_class::generate_generic_option(LineText &out) const {
  const std::string empty;
  generic_option_fragment option;
  option.type_constant = *type_constant;
  option.has_default = default_value != nullptr;
  option.default_value = default_value ? *default_value : empty;
  option.group_or_mode = *group_or_mode;
  option.long_option = *long_option;
  option.option_comment = *option_comment;
  option.option_var_name = *option_var_name;
  option.possible_values = *possible_values;
  option.short_option = *short_option;
  option.has_short_option = has_short_option;
  option.else_link = else_link;
  option.multiple = multiple;
  option.in_group = in_group;
  option.in_mode = in_mode;
  option.has_arg = has_arg;
  option.auto_comment = auto_comment;
  option.records_request = records_request;
  option.record_and_return = record_and_return;
  // A flag is toggled, never freed, and has no original text.
  option.is_flag = *type_constant == "ARG_FLAG";
  // getopt_long also answers '?' for an option it does not know.
  option.question_mark = *short_option == "?";
  // Each value is looked at once for a line feed, not at every use: most
  // are names and one-line texts, written as they stand.
  PlainValues plain_out{out};
  for (const std::string *text : {type_constant, group_or_mode, long_option, option_comment,
                                  option_var_name, possible_values, short_option})
    if (has_line_feed(text->data(), text->size()))
      plain_out.plain = false;
  if (default_value && has_line_feed(default_value->data(), default_value->size()))
    plain_out.plain = false;
  option.write(plain_out);
}
