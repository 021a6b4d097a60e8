// The checks after the scan: group counts and the group reset functions,
// mode conflicts, required options and groups, and dependencies.
#include <algorithm>
#include <charconv>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "gen/case_facts.h"
#include "gen/group_mode_checks.h"
#include "gen/generation_plan.h"
#include "gen/option_lines.h"
#include "gen/line_text.h"
#include "gen/option_subsets.h"
#include "gen/safe_text.h"
#include "model/name_utils.h"
#include "skel_fragments.h"

namespace {

// How messages name an option (option_description.tpl), its names escaped
// by `safe` for where the description lands: a format or a literal.
class OptionDescription {
 public:
  using Safe = const std::string &(*)(const std::string &, std::string &);

  // The description of `opt` from now on.
  void of(const quorrel_option &opt, Safe safe) {
    description.long_name = safe(*opt.long_name, long_scratch);
    description.has_short = opt.short_name != 0;
    letter.assign(1, opt.short_name);
    description.short_name = safe(letter, short_scratch);
  }
  void operator()(LineText &out) const { description.write(out); }

 private:
  option_description_fragment description;
  std::string letter, long_scratch, short_scratch;
};

// The group-count check of every group in name order, each ended by a line
// feed: in the parser at most one of each group, in <parser>_required2
// (`only_required`) one of each required group.
void write_group_checks(LineText &out, const std::map<std::string, Group> &groups,
                        bool only_required) {
  group_option_fragment check;
  check.in_required_function = only_required;
  std::string label, name;
  for (const auto &entry : groups) {
    if (only_required && !entry.second.required)
      continue;
    label = c_format_safe(entry.first);
    name = canonize_name(entry.first);
    check.group_label = label;
    check.group_var_name = name;
    check.group_required = entry.second.required;
    check.write(out);
    out.line_feed();
  }
}

// A number as text, in `digits`.
std::string_view number_text(char (&digits)[24], std::size_t number) {
  const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, number);
  return std::string_view(digits, static_cast<std::size_t>(end.ptr - digits));
}

// One mode of a conflict check: its given array filled one option at a
// time and ended by -1, and the list of its options' names.
struct CheckedMode {
  std::string name;  // canonical
  const std::vector<std::pair<std::string, std::string>> *options = nullptr;
  char size_digits[24];

  void fill(LineText &out) const {
    mode_given_fill_fragment fill;
    fill.mode = name;
    char digits[24];
    std::size_t at = 0;
    for (const auto &option : *options) {
      fill.index = number_text(digits, at++);
      fill.var_name = option.first;
      fill.write(out);
    }
    fill.index = number_text(digits, at);
    fill.end = true;
    fill.write(out);
  }
  void names(LineText &out) const {
    mode_desc_item_fragment item;
    for (const auto &option : *options) {
      item.long_name = option.second;
      item.write(out);
    }
  }
  void set(const std::string &mode, const std::vector<std::pair<std::string, std::string>> &list,
           std::string_view &size) {
    name = canonize_name(mode);
    options = &list;
    size = number_text(size_digits, list.size() + 1);
  }
};

}  // namespace

void generate_handle_group(LineText &out, const SectionInput &in) {
  write_group_checks(out, in.groups, false);
}

void generate_reset_groups(LineText &out, const SectionInput &in) {
  // One walk over the options collects the members of every group. Only a
  // single-occurrence member calls the reset (a multiple one never
  // replaces its group), so a group without one gets no function, which
  // would otherwise stand unused in the generated file.
  std::map<std::string, std::vector<const quorrel_option *>> members;
  std::set<std::string> resettable;
  // Members of one group come in runs: the list of the last one is kept.
  const std::string *last_group = nullptr;
  std::vector<const quorrel_option *> *group = nullptr;
  for (const quorrel_option *opt : in.plan.subsets.grouped) {
    if (!last_group || *last_group != *opt->group_name) {
      last_group = &*opt->group_name;
      group = &members[*last_group];
    }
    if (!opt->multiple)
      resettable.insert(*opt->group_name);
    group->push_back(opt);
  }

  // Each member's given reset as clear_given writes it, and its release
  // lines as <parser>_release writes them.
  const std::vector<const quorrel_option *> *body_members = nullptr;
  const auto body = [&body_members](LineText &lines) {
    clear_given_fragment given;
    given.struct_name = "args_info";
    for (const quorrel_option *opt : *body_members) {
      given.var_name = *opt->var_name;
      given.group = opt->multiple;
      // A multiple member's release frees as many values as its count says,
      // so it runs before the count is cleared.
      if (opt->multiple)
        generate_option_release(lines, *opt);
      given.write(lines);
      if (!opt->multiple)
        generate_option_release(lines, *opt);
    }
  };
  reset_group_fragment reset;
  reset.struct_name = in.plan.struct_name;
  reset.body = TemplateSection::of(body);
  std::string group_var;
  for (const auto &entry : in.groups) {
    auto found = members.find(entry.first);
    if (found == members.end() || !resettable.count(entry.first))
      continue;
    group_var = canonize_name(entry.first);
    reset.group_var_name = group_var;
    body_members = &found->second;
    reset.write(out);
  }
}

void generate_check_modes(LineText &out, const SectionInput &in) {
  if (in.modes.size() < 2)
    return;
  const ModeOptionMap &modes = in.plan.mode_options;
  CheckedMode mode_1, mode_2;
  check_modes_fragment check;
  check.given_fill_1 = TemplateSection::of<&CheckedMode::fill>(mode_1);
  check.desc_list_1 = TemplateSection::of<&CheckedMode::names>(mode_1);
  check.given_fill_2 = TemplateSection::of<&CheckedMode::fill>(mode_2);
  check.desc_list_2 = TemplateSection::of<&CheckedMode::names>(mode_2);
  for (auto first = modes.begin(); first != modes.end(); ++first) {
    mode_1.set(first->first, first->second, check.given_size_1);
    check.mode_1 = mode_1.name;
    for (auto second = std::next(first); second != modes.end(); ++second) {
      mode_2.set(second->first, second->second, check.given_size_2);
      check.mode_2 = mode_2.name;
      check.write(out);
      out.line_feed();
    }
  }
}

void generate_handle_required(LineText &out, const SectionInput &in) {
  // Every option check stands apart, one empty line before the next; the
  // required groups follow after one more.
  bool written = false;
  required_option_fragment check;
  OptionDescription description;
  check.option_descr = TemplateSection::of(description);
  auto write_check = [&] {
    if (written)
      out.line_feed();
    check.write(out);
    out.line_feed();
    written = true;
  };
  std::string mode, last_mode;
  for (const auto &opt : in.options) {
    if (!opt->required && !opt->multiple)
      continue;
    // An option of a mode is checked only when some option of its mode was
    // given. Options of one mode come in runs: its name is made once per run.
    check.in_mode = opt->mode_name != nullptr;
    if (check.in_mode && (mode.empty() || *opt->mode_name != last_mode)) {
      last_mode = *opt->mode_name;
      mode = canonize_name(last_mode);
    }
    check.mode = mode;
    check.option_var_name = *opt->var_name;
    if (opt->required) {
      check.check_range = false;
      description.of(*opt, format_safe);
      write_check();
    }
    if (opt->multiple) {
      // The description is an argument of the message here, not its format.
      check.check_range = true;
      description.of(*opt, literal_safe);
      write_check();
    }
  }
  if (written && std::any_of(in.groups.begin(), in.groups.end(),
                             [](const auto &entry) { return entry.second.required; }))
    out.line_feed();
  write_group_checks(out, in.groups, true);
}

void generate_handle_dependencies(LineText &out, const SectionInput &in) {
  dependant_option_fragment check;
  OptionDescription description;
  check.option_descr = TemplateSection::of(description);
  std::string dep_var, dep_scratch;
  for (const quorrel_option *opt : in.plan.subsets.dependent) {
    check.option_var_name = *opt->var_name;
    description.of(*opt, format_safe);
    dep_var = canonize_name(*opt->dependon);
    check.dep_var_name = dep_var;
    check.dep_long_name = format_safe(*opt->dependon, dep_scratch);
    check.write(out);
    out.line_feed();
  }
}
