// The checks after the scan: group counts and the group reset functions,
// mode conflicts, required options and groups, and dependencies.
#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "gen/case_facts.h"
#include "gen/check_fragments.h"
#include "gen/cmdline_parser_creator.h"
#include "gen/line_text.h"
#include "gen/mode_option_map.h"
#include "gen/option_subsets.h"
#include "gen/safe_text.h"
#include "gen/source_fragments.h"
#include "gen/string_lines.h"
#include "model/globals.h"
#include "model/name_utils.h"
#include "skel_fragments.h"

namespace {

// How messages name an option: '--long' ('-s'), or '--long' alone; to be
// escaped for where it lands.
std::string option_description(const quorrel_option &opt) {
  option_description_fragment description;
  description.long_name = *opt.long_name;
  description.has_short = opt.short_name != 0;
  description.short_name = std::string_view(&opt.short_name, 1);
  return fragment_string(description);
}

// An option of a mode is checked only when some option of its mode was given.
std::string mode_condition(const quorrel_option &opt) {
  if (!opt.mode_name)
    return std::string();
  const std::string mode = canonize_name(*opt.mode_name);
  mode_condition_fragment condition;
  condition.mode = mode;
  return fragment_string(condition);
}

// The expression that names the program in a check's message: the
// parser's argv[0], or the parameter of <parser>_required2.
std::string program_name(bool in_required_function) {
  check_program_name_fragment name;
  name.in_required_function = in_required_function;
  return fragment_string(name);
}

// The group-count check of every group in name order, each started at the
// indentation and ended by a line feed: in the parser at most one of each
// group, in <parser>_required2 (`only_required`) one of each required group.
void write_group_checks(LineText &out, bool only_required) {
  group_option_gen_class check;
  group_count_condition_fragment condition;
  condition.required = only_required;
  check.condition = fragment_string(condition);
  check.program_name = program_name(only_required);
  group_how_many_fragment how_many;
  how_many.required = true;
  const std::string one = fragment_string(how_many);
  how_many.required = false;
  const std::string at_most_one = fragment_string(how_many);
  for (const auto &entry : quorrel_groups) {
    if (only_required && !entry.second.required)
      continue;
    check.group_label = c_format_safe(entry.first);
    check.group_var_name = canonize_name(entry.first);
    check.how_many = entry.second.required ? one : at_most_one;
    check.generate_group_option(out);
    out.line_feed();
  }
}

}  // namespace

void CmdlineParserCreator::generate_handle_group(LineText &out) {
  write_group_checks(out, false);
}

void CmdlineParserCreator::generate_reset_groups(LineText &out) {
  // One walk over the options collects the members of every group. Only a
  // single-occurrence member calls the reset (a multiple one never
  // replaces its group), so a group without one gets no function, which
  // would otherwise stand unused in the generated file.
  std::map<std::string, std::vector<const quorrel_option *>> members;
  std::set<std::string> resettable;
  // Members of one group come in runs: the list of the last one is kept.
  const std::string *last_group = nullptr;
  std::vector<const quorrel_option *> *group = nullptr;
  for (const quorrel_option *opt : option_subsets().grouped) {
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
  const auto body = [this, &body_members](LineText &lines) {
    clear_given_gen_class given;
    given.struct_name = "args_info";
    for (const quorrel_option *opt : *body_members) {
      given.var_name = *opt->var_name;
      given.group = opt->multiple;
      // A multiple member's release frees as many values as its count says,
      // so it runs before the count is cleared.
      if (opt->multiple)
        free_option(*opt, lines);
      given.generate_clear_given(lines);
      if (!opt->multiple)
        free_option(*opt, lines);
    }
  };
  reset_group_gen_class reset;
  reset.struct_name = c_source_gen_class::args_info;
  reset.body = TemplateSection::of(body);
  for (const auto &entry : quorrel_groups) {
    auto found = members.find(entry.first);
    if (found == members.end() || !resettable.count(entry.first))
      continue;
    reset.group_var_name = canonize_name(entry.first);
    body_members = &found->second;
    reset.generate_reset_group(out);
  }
}

void CmdlineParserCreator::generate_check_modes(LineText &out) {
  if (quorrel_modes.size() < 2)
    return;
  const ModeOptionMap &modes = getModeOptionMap();
  check_modes_gen_class check;
  // The mode's given array filled one option at a time, ended by -1, and
  // the list of its options' names.
  auto fill = [](const std::string &mode,
                 const std::vector<std::pair<std::string, std::string>> &options,
                 std::string &size, std::string &given, std::string &desc) {
    given.clear();
    desc.clear();
    mode_given_fill_fragment fill;
    fill.mode = mode;
    mode_desc_item_fragment item;
    std::size_t at = 0;
    std::string index;
    for (const auto &option : options) {
      index = std::to_string(at++);
      fill.index = index;
      fill.var_name = option.first;
      append_fragment(given, fill);
      item.long_name = option.second;
      append_fragment(desc, item);
    }
    index = std::to_string(at);
    fill.index = index;
    fill.end = true;
    append_fragment(given, fill);
    size = std::to_string(at + 1);
  };
  for (auto first = modes.begin(); first != modes.end(); ++first) {
    check.mode_1 = canonize_name(first->first);
    fill(check.mode_1, first->second, check.given_size_1, check.given_fill_1, check.desc_list_1);
    for (auto second = std::next(first); second != modes.end(); ++second) {
      check.mode_2 = canonize_name(second->first);
      fill(check.mode_2, second->second, check.given_size_2, check.given_fill_2,
           check.desc_list_2);
      check.generate_check_modes(out);
      out.line_feed();
    }
  }
}

void CmdlineParserCreator::generate_handle_required(LineText &out) {
  // Every option check stands apart, one empty line before the next; the
  // required groups follow after one more.
  bool written = false;
  required_option_gen_class check;
  check.program_name = program_name(true);
  auto write_check = [&] {
    if (written)
      out.line_feed();
    check.generate_required_option(out);
    out.line_feed();
    written = true;
  };
  std::string description, scratch, last_mode;
  for (const auto &opt : quorrel_options) {
    if (!opt->required && !opt->multiple)
      continue;
    // Options of one mode come in runs: the condition is made once per run.
    if (!opt->mode_name) {
      check.mode_condition.clear();
      last_mode.clear();
    } else if (check.mode_condition.empty() || *opt->mode_name != last_mode) {
      last_mode = *opt->mode_name;
      check.mode_condition = mode_condition(*opt);
    }
    check.option_var_name = *opt->var_name;
    description = option_description(*opt);
    if (opt->required) {
      check.check_range = false;
      check.option_descr = format_safe(description, scratch);
      write_check();
    }
    if (opt->multiple) {
      // The description is an argument of the message here, not its format.
      check.check_range = true;
      check.option_descr = literal_safe(description, scratch);
      write_check();
    }
  }
  if (written && std::any_of(quorrel_groups.begin(), quorrel_groups.end(),
                             [](const auto &entry) { return entry.second.required; }))
    out.line_feed();
  write_group_checks(out, true);
}

void CmdlineParserCreator::generate_handle_dependencies(LineText &out) {
  dependant_option_gen_class check;
  check.program_name = program_name(true);
  std::string scratch;
  for (const quorrel_option *opt : option_subsets().dependent) {
    check.option_var_name = *opt->var_name;
    check.option_descr = format_safe(option_description(*opt), scratch);
    check.dep_var_name = canonize_name(*opt->dependon);
    check.dep_long_name = format_safe(*opt->dependon, scratch);
    check.generate_dependant_option(out);
    out.line_feed();
  }
}
