// The parse loop's cases: one `case` per option with a short letter, and for
// the options without one an if / else-if chain on the matched long name
// inside `case 0`. Also the long_options table and the short-option string
// that getopt_long is called with.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "gen/case_facts.h"
#include "gen/option_cases.h"
#include "gen/generation_plan.h"
#include "gen/option_lines.h"
#include "gen/option_facts.h"
#include "gen/internal_error.h"
#include "gen/line_text.h"
#include "gen/long_option_vals.h"
#include "gen/option_case_fragments.h"
#include "gen/safe_text.h"
#include "model/name_utils.h"
#include "skel_fragments.h"

namespace {

// The break after the last long-only link: on a line of its own, ended.
void generate_break(LineText &out) {
  case_break_fragment end;
  end.after_link = true;
  end.write(out);
}

// The cases of one pass over the options: those with a short letter, or
// the long-only ones inside case 0.
void handle_options(LineText &out, const SectionInput &in, bool has_short_option) {
  const GenerationPlan &plan = in.plan;
  const std::string empty, zero("0"), dash("-");
  const std::string &parser = in.plan.parser_name;
  // Without automatic handling the parse records the request and returns,
  // with argv put in order first by the included getopt, releasing the
  // values collected so far for multiple options.
  record_and_return_fragment instructions;
  instructions.include_getopt = in.plan.include_getopt;
  instructions.parser_name = parser;
  instructions.list_free = TemplateSection::over<&generate_list_free>(in);
  const auto recorded_return = [&instructions](LineText &lines) { instructions.write(lines); };
  // What a recorded request asks for, as the case's comment.
  auto_option_comment_fragment request;
  const auto request_comment = [&request](LineText &lines) { request.write(lines); };

  bool first = true;          // no ordinary long-only option written yet
  bool ends_program = false;  // a help or version fragment written
  generic_option_gen_class option;
  option.has_short_option = has_short_option;
  option.auto_comment = TemplateSection::of(request_comment);
  option.record_and_return = TemplateSection::of(recorded_return);
  // Per option texts, kept here while its case is written.
  std::string comment_scratch, long_scratch, default_scratch, values_array, letter;
  // Options of one group or mode come in runs: the last canonical name is kept.
  std::string last_group, group_var;

  for (const auto &entry : in.options) {
    if (!entry)
      break;
    const quorrel_option &opt = *entry;
    if ((opt.short_name != 0) != has_short_option)
      continue;

    const std::string &long_name = opt.long_name ? *opt.long_name : empty;
    letter.assign(opt.short_name ? 1 : 0, opt.short_name);
    option.option_comment = &comment_safe(opt.description ? *opt.description : empty, comment_scratch);
    option.long_option = &literal_safe(long_name, long_scratch);
    option.short_option = opt.short_name ? &letter : &dash;
    option.option_var_name = &var_of(opt);
    option.records_request = false;

    const bool is_help = plan.is_help_option(opt);
    const bool is_version = !is_help && plan.is_version_option(opt);
    if (is_help) {
      if (plan.handle_help) {
        handle_help_fragment help;
        help.parser_name = parser;
        help.full_help = long_name == "full-help";
        help.detailed_help = long_name == "detailed-help";
        help.short_option = letter;
        help.has_short_option = !letter.empty();
        help.write(out);
        // An empty line after it.
        out.line_feed();
        out.line_feed();
        ends_program = true;
        continue;
      }
      option.records_request = true;
      request.version = false;
      request.full_help = long_name == "full-help";
      request.detailed_help = long_name == "detailed-help";
    } else if (is_version) {
      if (plan.handle_version) {
        handle_version_fragment version;
        version.parser_name = parser;
        version.short_option = letter;
        version.has_short_option = !letter.empty();
        version.write(out);
        out.line_feed();
        out.line_feed();
        ends_program = true;
        continue;
      }
      option.records_request = true;
      request.version = true;
      request.full_help = false;
      request.detailed_help = false;
    }

    if (opt.accepted_values) {
      values_array = values_array_name(parser, opt);
      option.possible_values = &values_array;
    } else {
      option.possible_values = &zero;
    }
    option.default_value =
        opt.has_default && opt.default_value ? &literal_safe(*opt.default_value, default_scratch) : nullptr;
    option.type_constant = &type_constant_text(in.plan.type_constants.data(), opt);
    option.in_group = opt.group_name != nullptr;
    option.in_mode = opt.mode_name != nullptr;
    option.group_or_mode = &empty;
    if (option.in_group || option.in_mode) {
      const std::string &name = option.in_mode ? *opt.mode_name : *opt.group_name;
      if (group_var.empty() || name != last_group) {
        last_group = name;
        group_var = canonize_name(name);
      }
      option.group_or_mode = &group_var;
    }
    option.has_arg = opt.arg_type != ARG_NO;
    option.multiple = opt.multiple;

    option.generate_generic_option(out);
    if (has_short_option) {
      out.line_feed();
    } else {
      option.else_link = true;
      first = false;
    }
  }

  // case 0 ends with a break when some ordinary long-only option has code
  // there; help and version end the program and need none, as the fixed
  // case '?' follows them. Without that case (an option has the letter '?')
  // they would fall through into default: they end with a break too.
  if (!has_short_option && !first) {
    generate_break(out);
  } else if (!has_short_option && ends_program && !plan.handle_question_mark) {
    case_break_fragment().write(out);
  }
}

}  // namespace

void generate_handle_option(LineText &out, const SectionInput &in) {
  handle_options(out, in, true);
}

void generate_handle_no_short_option(LineText &out, const SectionInput &in) {
  handle_options(out, in, false);
}

void generate_shared_prefix_labels(LineText &out, const SectionInput &in) {
  write_shared_prefix_labels(out, in.plan.own_long_vals);
}

// One row per option (long_option_row.tpl), each on its own line at the
// indentation, with 0 or a val of its own (long_option_vals.h) for an
// option without letter. The table's terminating row is fixed text of the
// source. The rows are put together and written some thousand bytes at a
// time.
void generate_long_option_struct(LineText &lines, const SectionInput &in) {
  const std::string empty;
  static const char digits[] = "0123456789";
  std::string scratch;
  // An escaped name, a digit, a letter, a number: no value holds a line feed.
  PlainValues rows{lines};
  long_option_row_fragment row;
  char val[16];
  std::size_t index = 0;
  for (const auto &opt : in.options) {
    row.long_name = literal_safe(opt->long_name ? *opt->long_name : empty, scratch);
    row.has_arg = std::string_view(digits + long_option_has_arg(*opt), 1);
    row.has_short = opt->short_name != 0;
    if (row.has_short) {
      row.short_name = std::string_view(&opt->short_name, 1);
    } else {
      const std::to_chars_result end = std::to_chars(val, val + sizeof val, in.plan.own_long_vals[index]);
      row.val = std::string_view(val, static_cast<std::size_t>(end.ptr - val));
    }
    row.write(rows);
    ++index;
  }
}
