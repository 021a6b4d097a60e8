// The checks after the scan: group counts and the group reset functions,
// mode conflicts, required options and groups, and dependencies.
#include <iterator>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

#include "gen/check_fragments.h"
#include "gen/cmdline_parser_creator.h"
#include "gen/mode_option_map.h"
#include "gen/safe_text.h"
#include "model/globals.h"
#include "model/name_utils.h"

namespace {

// How messages name an option: '--long' ('-s'), or '--long' alone.
std::string option_description(const quorrel_option &opt) {
  std::string text = "'--" + *opt.long_name + "'";
  if (opt.short_name)
    text += std::string(" ('-") + opt.short_name + "')";
  return text;
}

// An option of a mode is checked only when some option of its mode was given.
std::string mode_condition(const quorrel_option &opt) {
  return opt.mode_name ? "args_info->" + canonize_name(*opt.mode_name) + "_mode_counter && " : "";
}

// The group-count check of every group in name order, each started at the
// indentation and ended by a line feed; with `only_required` just the
// required groups.
void write_group_checks(std::ostream &stream, unsigned indent, const char *condition,
                        const char *program_name, bool only_required) {
  group_option_gen_class check;
  check.condition = condition;
  check.program_name = program_name;
  for (const auto &entry : quorrel_groups) {
    if (only_required && !entry.second.required)
      continue;
    check.group_label = c_format_safe(entry.first);
    check.group_var_name = canonize_name(entry.first);
    check.how_many = entry.second.required ? "One" : "At most one";
    stream << std::string(indent, ' ');
    check.generate_group_option(stream, indent);
    stream << '\n';
  }
}

}  // namespace

void CmdlineParserCreator::generate_handle_group(std::ostream &stream, unsigned indent) {
  write_group_checks(stream, indent, "> 1", "argv[0]", false);
}

void CmdlineParserCreator::generate_reset_groups(std::ostream &stream, unsigned indent) {
  // One walk over the options collects the members' lines of every group.
  std::map<std::string, std::string> bodies;
  for (const auto &opt : quorrel_options) {
    if (!opt->group_name)
      continue;
    std::string &body = bodies[*opt->group_name];
    body += "args_info->" + *opt->var_name + "_given = 0 ;";
    if (opt->multiple)
      body += " args_info->" + *opt->var_name + "_group = 0 ;";
    body += '\n';
    std::ostringstream release;
    free_option(*opt, release, 0);
    body += release.str();
    if (body.back() != '\n')
      body += '\n';
  }

  reset_group_gen_class reset;
  reset.struct_name = c_source_gen_class::args_info;
  for (const auto &entry : quorrel_groups) {
    auto members = bodies.find(entry.first);
    if (members == bodies.end())
      continue;  // a group without options needs no reset
    reset.group_var_name = canonize_name(entry.first);
    reset.body = members->second;
    reset.generate_reset_group(stream, indent);
  }
}

void CmdlineParserCreator::generate_check_modes(std::ostream &stream, unsigned indent) {
  if (quorrel_modes.size() < 2)
    return;
  const ModeOptionMap &modes = getModeOptionMap();
  check_modes_gen_class check;
  for (auto first = modes.begin(); first != modes.end(); ++first) {
    check.mode_1 = canonize_name(first->first);
    check.given_list_1.clear();
    check.desc_list_1.clear();
    for (const auto &option : first->second) {
      check.given_list_1 += option.first + ", ";
      check.desc_list_1 += option.second + ", ";
    }
    for (auto second = std::next(first); second != modes.end(); ++second) {
      check.mode_2 = canonize_name(second->first);
      check.given_list_2.clear();
      check.desc_list_2.clear();
      for (const auto &option : second->second) {
        check.given_list_2 += option.first + ", ";
        check.desc_list_2 += option.second + ", ";
      }
      stream << std::string(indent, ' ');
      check.generate_check_modes(stream, indent);
      stream << '\n';
    }
  }
}

void CmdlineParserCreator::generate_handle_required(std::ostream &stream, unsigned indent) {
  const std::string blanks(indent, ' ');
  required_option_gen_class check;
  check.program_name = "prog_name";
  for (const auto &opt : quorrel_options) {
    if (!opt->required)
      continue;
    check.mode_condition = mode_condition(*opt);
    check.option_var_name = *opt->var_name;
    check.check_range = false;
    check.option_descr = c_format_safe(option_description(*opt));
    stream << blanks;
    check.generate_required_option(stream, indent);
    stream << "\n\n";
  }
  write_group_checks(stream, indent, "== 0", "prog_name", true);
}

void CmdlineParserCreator::generate_handle_dependencies(std::ostream &stream, unsigned indent) {
  dependant_option_gen_class check;
  check.program_name = "prog_name";
  for (const auto &opt : quorrel_options) {
    if (!opt->dependon)
      continue;
    check.option_var_name = *opt->var_name;
    check.option_descr = c_format_safe(option_description(*opt));
    check.dep_var_name = canonize_name(*opt->dependon);
    check.dep_long_name = c_format_safe(*opt->dependon);
    stream << std::string(indent, ' ');
    check.generate_dependant_option(stream, indent);
    stream << '\n';
  }
}
