/*
 * Answers the questions the completion writers ask about the option model, without changing it.
 * Some functions walk the global option list, others judge one option or one text. File and
 * directory offers, for named and unnamed arguments alike, come down to names_directory, and texts
 * meant for display pass through one_line.
 */
#include "docs/completion_facts.h"

#include <algorithm>
#include <cctype>

#include "formatted_output.h"
#include "gen/option_facts.h"
#include "model/globals.h"

namespace {

// The parameter is unsigned so that bytes from 0x80 up, as in UTF-8 text, are not taken for
// negative values below 0x20.
bool is_control(unsigned char c) { return c < 0x20 || c == 0x7f; }

bool holds_control(const std::string &text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return is_control(static_cast<unsigned char>(c)); });
}

}  // namespace

// The pointers are borrowed from quorrel_options, which owns the records; they hold only while
// those records stay in the list.
std::vector<const quorrel_option *> offered_options() {
  std::vector<const quorrel_option *> options;
  for (const auto &opt : quorrel_options)
    if (!opt->hidden)
      options.push_back(opt.get());
  return options;
}

ArgumentUse argument_use(const quorrel_option &opt) {
  if (!takes_argument(opt))
    return ArgumentUse::none;
  return opt.arg_optional ? ArgumentUse::optional : ArgumentUse::required;
}

ArgumentOffer argument_offer(const quorrel_option &opt) {
  // Accepted values win over the numeric type: a number limited to 1, 2 and 3 offers these three,
  // while a free number offers nothing.
  if (!takes_argument(opt) || (is_numeric_type(opt.arg_type) && !opt.accepted_values))
    return ArgumentOffer::nothing;
  if (opt.accepted_values)
    return ArgumentOffer::values;
  return names_directory(argument_name(opt)) ? ArgumentOffer::directories : ArgumentOffer::files;
}

bool offered_again(const quorrel_option &opt) { return opt.multiple; }

std::vector<std::string> offered_values(const quorrel_option &opt) {
  std::vector<std::string> values;
  if (!opt.accepted_values)
    return values;
  for (const std::string &written : *opt.accepted_values) {
    std::string value = printed_text(written);
    // Duplicates are looked for after decoding, so two spellings of the same text give one entry.
    if (!holds_control(value) && std::find(values.begin(), values.end(), value) == values.end())
      values.push_back(value);
  }
  return values;
}

namespace {

// The text as the help prints it, on one line: every run of blanks and
// control characters becomes one blank.
std::string one_line(const std::string &written) {
  std::string line;
  bool blank = false;
  for (char c : printed_text(written)) {
    if (c == ' ' || is_control(static_cast<unsigned char>(c))) {
      // A blank is only remembered here and written before the next visible character. Leading and
      // trailing ones thus disappear: "  Print\n  it " becomes "Print it".
      blank = !line.empty();
      continue;
    }
    if (blank)
      line += ' ';
    blank = false;
    line += c;
  }
  return line;
}

}  // namespace

std::string offered_description(const quorrel_option &opt) {
  return one_line(opt.description ? *opt.description : "");
}

std::string argument_name(const quorrel_option &opt) { return one_line(help_type_text(opt)); }

std::vector<const quorrel_option *> excluded_options(const quorrel_option &opt) {
  std::vector<const quorrel_option *> excluded;
  if (!opt.group_name && !opt.mode_name)
    return excluded;
  for (const auto &record : quorrel_options) {
    const quorrel_option *other = record.get();
    if (other == &opt || other->hidden)
      continue;
    // Groups exclude on equal names, modes on different ones. An option without a mode never
    // conflicts through modes.
    const bool same_group = opt.group_name && other->group_name && *opt.group_name == *other->group_name;
    const bool other_mode = opt.mode_name && other->mode_name && *opt.mode_name != *other->mode_name;
    if (same_group || other_mode)
      excluded.push_back(other);
  }
  return excluded;
}

ArgumentOffer unnamed_offer(const std::string &unnamed) {
  return names_directory(unnamed) ? ArgumentOffer::directories : ArgumentOffer::files;
}

bool names_directory(const std::string &type_text) {
  std::string lower;
  // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
  for (char c : type_text)
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("dir") != std::string::npos;
}

std::string completion_command_name(const std::string &package) {
  std::string name;
  for (char c : package) {
    const unsigned char u = static_cast<unsigned char>(c);
    // The range test keeps the result independent of the locale, in which isalnum may accept more.
    // Each byte is replaced separately, so a two-byte character becomes "__".
    const bool kept = u < 0x80 && (std::isalnum(u) || c == '.' || c == '_' || c == '+' || c == '-');
    name += kept ? c : '_';
  }
  // A leading '-' is replaced, not prefixed: "-x" becomes "_x". The empty name is handled apart
  // because it has no first character to drop.
  if (name.empty() || name[0] == '-')
    name = name.empty() ? "_" : "_" + name.substr(1);
  return name;
}

std::string completion_function_stem(const std::string &command) {
  std::string stem = command;
  std::replace_if(stem.begin(), stem.end(), [](char c) { return c == '.' || c == '+' || c == '-'; }, '_');
  return stem;
}
