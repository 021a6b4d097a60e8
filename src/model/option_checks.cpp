/*
 * Decides whether an option definition is acceptable and fills in what follows from it. One entry
 * point completes a record that is already filled, the other builds a record from explicit
 * arguments; both look up the group and mode in the description and end in the same check of
 * default and accepted values. The first rule that fails gives the result, so the order of the
 * checks decides which code a definition with several faults gets.
 */
#include "model/option_checks.h"

#include <cstdlib>
#include <string_view>

#include "model/nul_escapes.h"
#include "model/numeric_text.h"
#include "model/status_codes.h"

bool check_numeric_validity(const std::string &text, int type) {
  if (!is_numeric_type(type))
    return true;
  // Only the end pointer counts here: digits beyond the range of the conversion are still
  // consumed, so an oversized number passes, and numeric_default_fits does the range check for
  // defaults. For an empty text the end equals the start, which makes it valid.
  const char *start = text.c_str();
  char *end = nullptr;
  if (is_floating_type(type))
    std::strtod(start, &end);
  else
    std::strtol(start, &end, 0);
  // A NUL inside the text ends it for the conversion, as it will for the
  // generated code; anything left over makes the text invalid.
  return end == start + text.size();
}

bool check_values(const AcceptedValues &values, int type) {
  for (const std::string &value : values)
    if (!check_numeric_validity(value, type))
      return false;
  return true;
}

namespace {

// Default value and accepted values, common to both ways of making an option.
int check_default_and_values(quorrel_option &opt) {
  opt.has_default = opt.default_value ? 1 : 0;
  if (opt.default_value) {
    // The default becomes a constant of the member's type.
    if (!numeric_default_fits(*opt.default_value, opt.arg_type))
      return INVALID_DEFAULT_VALUE;
    // A default has to be one of the accepted values as well as fit the type. Both tests come
    // before the values themselves are checked, so a bad default is reported ahead of a bad value.
    if (opt.accepted_values && !opt.accepted_values->contains(*opt.default_value))
      return INVALID_DEFAULT_VALUE;
  }
  if (opt.accepted_values && !check_values(*opt.accepted_values, opt.arg_type))
    return INVALID_NUMERIC_VALUE;
  return QUORREL_OK;
}

// Occurrence bounds: each within int, the minimum not above a maximum
// ("0" is no bound).
int check_occurrence_bounds(const quorrel_option &opt) {
  if (!opt.multiple)
    return QUORREL_OK;
  // A bound that was not given reads as "0", no bound. The bounds stay decimal text, so one with
  // more digits than an int holds is rejected instead of overflowing in a conversion.
  const std::string min = text_or(opt.multiple_min, "0");
  const std::string max = text_or(opt.multiple_max, "0");
  const std::string largest = largest_bound();
  if (compare_decimal(min, largest) > 0 || compare_decimal(max, largest) > 0)
    return OCCURRENCE_BOUND_TOO_LARGE;
  // A minimum of 3 with maximum "0" means three or more and passes; 3 with maximum 2 is reversed.
  if (compare_decimal(max, "0") != 0 && compare_decimal(min, max) > 0)
    return OCCURRENCE_BOUNDS_REVERSED;
  return QUORREL_OK;
}

}  // namespace

// Works on the record in place, so fields may already be changed when an error is returned. Meant
// to run once per record: a flag that passed leaves with required_explicit set, which a second run
// would refuse.
int quorrel_check_option(const Description &description, quorrel_option &opt, bool is_group_option,
                         bool is_mode_option,
                         const AutomaticNamesFree &names_free) {
  if (!opt.long_name || opt.long_name->empty() || !opt.description)
    return FOUND_BUG;
  if (!option_nul_escape_report(opt).empty())
    return NUL_ESCAPE_IN_NAME;

  const std::string_view long_name = *opt.long_name;
  if (long_name == "help" && !names_free.help)
    return HELP_REDEFINED;
  if (long_name == "version" && !names_free.version)
    return VERSION_REDEFINED;

  if (opt.group_name) {
    if (!is_group_option)
      return NOT_GROUP_OPTION;
    // Membership in a group overrides whatever the definition said about being required.
    opt.required = 0;
    opt.required_explicit = true;
    auto group = description.groups.find(*opt.group_name);
    if (group == description.groups.end())
      return GROUP_UNDEFINED;
    // This points at the description's own text, so the group's entry must stay in place as long
    // as the option is used; the same goes for the mode below.
    opt.group_desc = shared_text(&group->second.desc);
  } else if (is_group_option) {
    return SPECIFY_GROUP;
  }

  if (opt.mode_name) {
    if (!is_mode_option)
      return NOT_MODE_OPTION;
    auto mode = description.modes.find(*opt.mode_name);
    if (mode == description.modes.end())
      return MODE_UNDEFINED;
    opt.mode_desc = shared_text(&mode->second.desc);
  } else if (is_mode_option) {
    return SPECIFY_MODE;
  }

  // Reached with both names only when the caller claimed both kinds for one option, since a name
  // without its kind was refused above.
  if (opt.group_name && opt.mode_name)
    return FOUND_BUG;

  if (opt.arg_type == ARG_FLAG) {
    if (opt.flag_state == -1)
      return SPECIFY_FLAG_STAT;
    // required_explicit is tested before it is set below, so that it still tells whether something
    // earlier stated the requirement.
    if (opt.default_value || opt.multiple || opt.arg_optional || opt.typestr ||
        opt.accepted_values || opt.required_explicit)
      return NOT_ALLOWED;
    opt.required = 0;
    opt.required_explicit = true;
  } else if (opt.flag_state != -1) {
    return NOT_ALLOWED;
  }

  if (opt.arg_type == ARG_ENUM && !opt.accepted_values)
    return ENUM_WITHOUT_VALUES;
  // The type has to be settled before the default and the values are checked against it.
  if (opt.accepted_values && opt.arg_type == ARG_NO)
    opt.arg_type = ARG_STRING;

  int result = check_default_and_values(opt);
  if (result != QUORREL_OK)
    return result;
  result = check_occurrence_bounds(opt);
  if (result != QUORREL_OK)
    return result;

  // The variable name is left unset here; it must be assigned before IdentifierCheck sees the
  // option.
  opt.var_name.reset();
  return QUORREL_OK;
}

// Applies fewer rules than quorrel_check_option: reserved names, NUL escapes, flag states and
// occurrence bounds are not examined, so the caller must pass arguments that keep them.
int quorrel_create_option(const Description &d, std::unique_ptr<quorrel_option> &out,
                          const char *long_name,
                          char short_name, const char *description, int type, int flag_state,
                          int required, const char *default_value, const char *group_name,
                          const char *mode_name, const char *type_str,
                          std::unique_ptr<AcceptedValues> values, bool multiple,
                          bool arg_optional) {
  out.reset();
  if (!long_name || !*long_name || !description)
    return FOUND_BUG;

  auto opt = std::make_unique<quorrel_option>();
  opt->required_explicit = true;
  opt->long_name = std::string(long_name);
  opt->description = std::string(description);
  opt->short_name = short_name == '-' ? 0 : short_name;
  opt->arg_type = type;
  opt->flag_state = flag_state;
  opt->required = required;
  opt->multiple = multiple;
  opt->arg_optional = arg_optional;
  if (type_str)
    opt->typestr = std::make_unique<std::string>(type_str);

  if (group_name) {
    opt->group_name = std::make_unique<std::string>(group_name);
    opt->required = 0;
    auto group = d.groups.find(group_name);
    if (group == d.groups.end())
      return GROUP_UNDEFINED;
    opt->group_desc = shared_text(&group->second.desc);
  }
  if (mode_name) {
    opt->mode_name = std::make_unique<std::string>(mode_name);
    auto mode = d.modes.find(mode_name);
    if (mode == d.modes.end())
      return MODE_UNDEFINED;
    opt->mode_desc = shared_text(&mode->second.desc);
  }
  if (group_name && mode_name)
    return FOUND_BUG;

  opt->accepted_values = std::move(values);
  if (opt->accepted_values && opt->arg_type == ARG_NO)
    opt->arg_type = ARG_STRING;
  if (default_value)
    opt->default_value = std::string(default_value);

  int result = check_default_and_values(*opt);
  if (result != QUORREL_OK)
    return result;

  opt->var_name.reset();
  // The record is handed over only after the last check, which is what keeps `out` empty on each
  // earlier return.
  out = std::move(opt);
  return QUORREL_OK;
}
