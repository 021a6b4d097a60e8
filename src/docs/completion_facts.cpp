/*
 * Answers what a completion script may offer for an option, working from the option record and its
 * optional hint. Names, values and endings go through printed_text first, so filtering and
 * comparison see decoded text rather than the text as written. Names and values with control
 * characters are dropped, while descriptions and argument names are folded onto one line instead.
 * OptionExclusions indexes groups and modes once by list position and then answers for single
 * options from that index.
 */
#include "docs/completion_facts.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <unordered_set>
#include <utility>

#include "formatted_output.h"
#include "help/option_facts.h"

namespace {

bool is_control(unsigned char c) { return c < 0x20 || c == 0x7f; }

bool holds_control(const std::string &text) {
  // The cast matters where char is signed: a byte of a non-ASCII character would be negative there
  // and pass for a control character.
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return is_control(static_cast<unsigned char>(c)); });
}

}  // namespace

std::vector<const quorrel_option *> offered_options(const HelpFacts &help) {
  std::vector<const quorrel_option *> options;
  // The kind is tested first, since item.option is read only for option lines.
  for (const HelpItem &item : help.items(false, false))
    if (item.kind == HelpItem::Kind::option && !holds_control(offered_long_name(*item.option)))
      options.push_back(item.option);
  return options;
}

std::string offered_long_name(const quorrel_option &opt) {
  return opt.long_name ? printed_text(*opt.long_name) : std::string();
}

ArgumentUse argument_use(const quorrel_option &opt) {
  if (!takes_argument(opt))
    return ArgumentUse::none;
  return opt.arg_optional ? ArgumentUse::optional : ArgumentUse::required;
}

// The order of the tests is the precedence: hinted values, then a hinted ending, then the record's
// own type and values. A numeric option with accepted values still offers those values; without
// them it offers nothing.
ArgumentOffer argument_offer(const quorrel_option &opt, const CompletionHint *hint) {
  if (!takes_argument(opt))
    return ArgumentOffer::nothing;
  if (hint) {
    if (hint->values)
      return ArgumentOffer::values;
    if (hint->file_suffix)
      return ArgumentOffer::file_ending;
  }
  if (is_numeric_type(opt.arg_type) && !opt.accepted_values)
    return ArgumentOffer::nothing;
  if (opt.accepted_values)
    return ArgumentOffer::values;
  return names_directory(argument_name(opt)) ? ArgumentOffer::directories : ArgumentOffer::files;
}

bool offered_again(const quorrel_option &opt) { return opt.multiple; }

std::vector<std::string> offered_values(const quorrel_option &opt, const CompletionHint *hint) {
  std::vector<std::string> values;
  // A hint that has values replaces the accepted ones even when its list is empty. The pointer
  // borrows from the hint or the option, so nothing is copied.
  const std::vector<std::string> *listed =
      hint && hint->values ? &*hint->values : opt.accepted_values.get();
  if (!listed)
    return values;
  std::unordered_set<std::string> seen;
  for (const std::string &written : *listed) {
    std::string value = printed_text(written);
    // Duplicates are judged after decoding, so two spellings of one value give one candidate, at
    // the place of the first.
    if (!holds_control(value) && seen.insert(value).second)
      values.push_back(std::move(value));
  }
  return values;
}

std::string offered_file_ending(const CompletionHint *hint) {
  return hint && hint->file_suffix ? printed_text(*hint->file_suffix) : std::string();
}

namespace {

// The text as the help prints it, on one line: every run of blanks and
// control characters becomes one blank.
std::string one_line(const std::string &written) {
  std::string line;
  bool blank = false;
  for (char c : printed_text(written)) {
    if (c == ' ' || is_control(static_cast<unsigned char>(c))) {
      // A blank is only remembered here and written before the next visible character, so none
      // starts or ends the line: " a", tab, " b " becomes "a b".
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

// Builds the whole index for one answer; a caller asking about many options should keep one
// OptionExclusions.
std::vector<const quorrel_option *> excluded_options(
    const std::vector<const quorrel_option *> &options, const quorrel_option &opt) {
  return OptionExclusions(options).of(opt);
}

OptionExclusions::OptionExclusions(std::vector<const quorrel_option *> options)
    : options_(std::move(options)) {
  std::vector<std::string> modes;  // in order of first use
  std::unordered_set<std::string> seen_modes;
  for (std::size_t i = 0; i < options_.size(); ++i) {
    const quorrel_option &opt = *options_[i];
    position_.emplace(&opt, i);
    if (opt.group_name)
      group_members_[*opt.group_name].push_back(i);
    if (opt.mode_name && seen_modes.insert(*opt.mode_name).second)
      modes.push_back(*opt.mode_name);
  }
  // With fewer than two modes no option has another mode to conflict with, so other_modes_ stays
  // empty and lookups find nothing.
  if (modes.size() < 2)
    return;
  // With modes a, b, a at positions 0 to 2, a maps to {1} and b to {0, 2}. Positions are appended
  // in ascending order, which the set_union in of() relies on.
  for (const std::string &mode : modes) {
    std::vector<std::size_t> &others = other_modes_[mode];
    for (std::size_t i = 0; i < options_.size(); ++i)
      if (options_[i]->mode_name && *options_[i]->mode_name != mode)
        others.push_back(i);
  }
}

// The option is recognised by address, so pass the same record that was indexed, not a copy.
std::vector<const quorrel_option *> OptionExclusions::of(const quorrel_option &opt) const {
  std::vector<const quorrel_option *> excluded;
  const auto self = position_.find(&opt);
  const std::vector<std::size_t> none;
  auto listed = [&none](const auto &map, const auto &key) -> const std::vector<std::size_t> & {
    if (!key)
      return none;
    const auto found = map.find(*key);
    return found == map.end() ? none : found->second;
  };
  const std::vector<std::size_t> &group = listed(group_members_, opt.group_name);
  const std::vector<std::size_t> &modes = listed(other_modes_, opt.mode_name);
  std::vector<std::size_t> positions;
  // The union keeps help order and lists an option once even if both its group and its mode
  // exclude it. For the option at 1 with group {1, 3} and other modes {0, 3}, it gives {0, 1, 3},
  // and the loop below drops 1 itself.
  std::set_union(group.begin(), group.end(), modes.begin(), modes.end(), std::back_inserter(positions));
  for (std::size_t i : positions)
    if (self == position_.end() || i != self->second)
      excluded.push_back(options_[i]);
  return excluded;
}

ArgumentOffer unnamed_offer(const std::string &unnamed) {
  return names_directory(unnamed) ? ArgumentOffer::directories : ArgumentOffer::files;
}

bool names_directory(const std::string &type_text) {
  std::string lower;
  for (char c : type_text)
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("dir") != std::string::npos;
}

std::string completion_command_name(const std::string &package) {
  std::string name;
  for (char c : package) {
    const unsigned char u = static_cast<unsigned char>(c);
    // The range test comes before isalnum so that no locale can let a non-ASCII byte through; each
    // such byte becomes its own '_'.
    const bool kept = u < 0x80 && (std::isalnum(u) || c == '.' || c == '_' || c == '+' || c == '-');
    name += kept ? c : '_';
  }
  // "-my tool" is "-my_tool" by now and ends as "_my_tool".
  if (name.empty() || name[0] == '-')
    name = name.empty() ? "_" : "_" + name.substr(1);
  return name;
}

// Given a name from completion_command_name, the result holds only ASCII letters, digits and '_':
// "g++-12" becomes "g___12".
std::string completion_function_stem(const std::string &command) {
  std::string stem = command;
  std::replace_if(stem.begin(), stem.end(), [](char c) { return c == '.' || c == '+' || c == '-'; }, '_');
  return stem;
}
