// The parse loop's cases: one `case` per option with a short letter, and for
// the options without one an if / else-if chain on the matched long name
// inside `case 0`. Also the long_options table and the short-option string
// that getopt_long is called with.
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>

#include "gen/cmdline_parser_creator.h"
#include "gen/option_facts.h"
#include "gen/internal_error.h"
#include "gen/option_case_fragments.h"
#include "gen/safe_text.h"
#include "gen/template_engine.h"
#include "model/globals.h"
#include "model/name_utils.h"

namespace {

}  // namespace

void CmdlineParserCreator::generate_handle_option(std::ostream &stream, unsigned indent) {
  handle_options(stream, indent, true);
}

void CmdlineParserCreator::generate_handle_no_short_option(std::ostream &stream, unsigned indent) {
  handle_options(stream, indent, false);
}

void CmdlineParserCreator::handle_options(std::ostream &stream, unsigned indent, bool has_short_option) {
  const std::string &parser = c_source_gen_class::parser_name;
  const std::string blanks(indent, ' ');
  // Without automatic handling the parse records the request and returns,
  // with argv put in order first by the included getopt, releasing the
  // values collected so far for multiple options.
  std::ostringstream lists;
  generate_list_free(lists, 0);
  const std::string record_and_return =
      lists.str() +
      std::string(c_source_gen_class::include_getopt ? "custom_getopt_settle ();\n" : "") + parser +
      "_free (&local_args_info);\nreturn 0;";

  handle_question_mark = true;
  bool first = true;          // no ordinary long-only option written yet
  bool at_line_start = true;  // the next fragment needs its indentation
  generic_option_gen_class option;
  option.has_short_option = has_short_option;

  for (const auto &entry : quorrel_options) {
    if (!entry)
      break;
    const quorrel_option &opt = *entry;
    if (opt.short_name == '?')
      handle_question_mark = false;
    if ((opt.short_name != 0) != has_short_option)
      continue;

    // A short-letter case ends with a line break, and so do the help and
    // version fragments; an ordinary long-only link ends indented already.
    if (at_line_start)
      stream << blanks;

    const std::string long_name = opt.long_name.value_or("");
    const std::string letter = opt.short_name ? std::string(1, opt.short_name) : "";
    option.option_comment = c_comment_safe(opt.description.value_or(""));
    option.long_option = c_string_safe(long_name);
    option.short_option = opt.short_name ? letter : "-";
    option.option_var_name = var_of(opt);
    option.final_instructions.clear();

    const bool is_help = is_help_option(opt);
    const bool is_version = is_version_option(opt);
    if (is_help) {
      if (!no_handle_help) {
        handle_help_gen_class help;
        help.parser_name = parser;
        help.full_help = long_name == "full-help";
        help.detailed_help = long_name == "detailed-help";
        help.short_option = letter;
        help.generate_handle_help(stream, indent);
        stream << "\n\n";
        at_line_start = true;
        continue;
      }
      option.final_instructions = record_and_return;
      if (long_name == "full-help")
        option.option_comment = "Print help, including hidden options, and exit";
      else if (long_name == "detailed-help")
        option.option_comment = "Print help, including all details and hidden options, and exit";
      else
        option.option_comment = "Print help and exit";
    } else if (is_version) {
      if (!no_handle_version) {
        handle_version_gen_class version;
        version.parser_name = parser;
        version.short_option = letter;
        version.generate_handle_version(stream, indent);
        stream << "\n\n";
        at_line_start = true;
        continue;
      }
      option.final_instructions = record_and_return;
      option.option_comment = "Print version and exit";
    }

    option.possible_values = values_array_name(parser, opt);
    option.default_text =
        opt.has_default && opt.default_value ? "\"" + c_string_safe(*opt.default_value) + "\"" : "0";
    option.type_constant = type_constant_of(opt);
    option.in_group = opt.group_name.has_value();
    if (option.in_group)
      option.group_or_mode = canonize_name(*opt.group_name);
    option.in_mode = opt.mode_name.has_value();
    if (option.in_mode)
      option.group_or_mode = canonize_name(*opt.mode_name);
    option.has_arg = opt.arg_type != ARG_NO;
    option.multiple = opt.multiple;

    option.generate_generic_option(stream, indent);
    if (has_short_option) {
      stream << '\n';
    } else {
      at_line_start = false;
      if (first)
        option.else_prefix = "else ";
      first = false;
    }
  }

  // case 0 ends with a break when some ordinary long-only option has code
  // there; help and version end the program and need none.
  if (!has_short_option && !first) {
    generateBreak(stream, indent);
    stream << '\n';
  }
}

bool CmdlineParserCreator::is_help_option(const quorrel_option &opt) const {
  const std::string long_name = opt.long_name.value_or("");
  return !no_help && (long_name == "help" || long_name == "full-help" || long_name == "detailed-help");
}

bool CmdlineParserCreator::is_version_option(const quorrel_option &opt) const {
  return !no_version && opt.long_name.value_or("") == "version";
}

bool CmdlineParserCreator::calls_update_arg() const {
  for (const auto &opt : quorrel_options) {
    // Help and version handled where they are found store nothing.
    const bool handled =
        (is_help_option(*opt) && !no_handle_help) || (is_version_option(*opt) && !no_handle_version);
    if (handled)
      continue;
    // A multiple option without argument only counts its occurrences.
    if (!opt->multiple || opt->arg_type != ARG_NO)
      return true;
  }
  return false;
}

void CmdlineParserCreator::generateBreak(std::ostream &stream, unsigned indent) {
  stream << '\n' << std::string(indent, ' ') << "break;";
}

// One row per option, each on its own line at the indentation; the table's
// terminating row is fixed text of the source.
void CmdlineParserCreator::generate_long_option_struct(std::ostream &stream, unsigned indent) {
  static const CompiledTemplate row("long_option", "{ \"$(long_name)\",$t$(has_arg), NULL, $(val) },");
  const std::string blanks(indent, ' ');
  for (const auto &opt : quorrel_options) {
    const std::string long_name = c_string_safe(opt->long_name.value_or(""));
    const std::string has_arg = !takes_argument(*opt) ? "0" : opt->arg_optional ? "2" : "1";
    const std::string val = opt->short_name ? std::string("'") + opt->short_name + "'" : "0";
    stream << blanks;
    row.render(TemplateBindings().var("long_name", long_name).var("has_arg", has_arg).var("val", val),
               stream, indent);
    stream << '\n';
  }
}

std::string CmdlineParserCreator::generate_getopt_string() {
  std::string result;
  for (const auto &opt : quorrel_options) {
    if (!opt->short_name)
      continue;
    result += opt->short_name;
    if (takes_argument(*opt))
      result += opt->arg_optional ? "::" : ":";
  }
  return result;
}
