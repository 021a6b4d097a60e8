#include "gen/option_predicates.h"

#include "model/globals.h"

namespace {

template <typename Predicate>
bool some_option(Predicate predicate) {
  for (const auto &opt : quorrel_options)
    if (predicate(*opt))
      return true;
  return false;
}

}  // namespace

bool has_values() {
  return some_option([](const quorrel_option &o) { return o.accepted_values != nullptr; });
}

bool has_multiple_options() {
  return some_option([](const quorrel_option &o) { return o.multiple; });
}

bool has_multiple_options_with_type() {
  return some_option([](const quorrel_option &o) { return o.multiple && o.arg_type != ARG_NO; });
}

bool has_multiple_options_with_default() {
  // Only an option with an argument has values, and so a default, to hand over.
  return some_option(
      [](const quorrel_option &o) { return o.multiple && o.has_default && o.arg_type != ARG_NO; });
}

bool has_multiple_options_with_optional_number() {
  return some_option([](const quorrel_option &o) {
    return o.multiple && o.arg_optional && is_numeric_type(o.arg_type);
  });
}

bool has_multiple_options_string() {
  return some_option([](const quorrel_option &o) { return o.multiple && o.arg_type == ARG_STRING; });
}

bool has_multiple_options_all_string() {
  if (!has_multiple_options())
    return false;
  return !some_option([](const quorrel_option &o) {
    return o.multiple && o.arg_type != ARG_NO && o.arg_type != ARG_STRING;
  });
}

bool has_options_with_type() {
  return some_option(
      [](const quorrel_option &o) { return o.arg_type != ARG_NO && o.arg_type != ARG_FLAG; });
}

bool has_options_with_mode() {
  return some_option([](const quorrel_option &o) { return o.mode_name != nullptr; });
}

bool has_options_with_details(bool strict_hidden) {
  return some_option([strict_hidden](const quorrel_option &o) {
    return o.details && !(o.hidden && strict_hidden);
  });
}

bool has_required() {
  if (some_option([](const quorrel_option &o) { return o.required != 0; }))
    return true;
  for (const auto &group : quorrel_groups)
    if (group.second.required)
      return true;
  return false;
}

bool has_dependencies() {
  return some_option([](const quorrel_option &o) { return o.dependon != nullptr; });
}

bool has_hidden_options() {
  return some_option([](const quorrel_option &o) { return o.hidden; });
}
