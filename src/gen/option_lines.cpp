// The per-option lines of the source's fixed functions: clear_given,
// clear_args, init_args_info, <parser>_release, <parser>_dump, and the
// release of the temporary lists when a parse fails.
//
// Each section writes every line it produces preceded by the indentation it
// is given and ended by a line feed, in option-list order.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "gen/cmdline_parser_creator.h"
#include "gen/default_constant.h"
#include "gen/option_facts.h"
#include "gen/internal_error.h"
#include "gen/header_fragments.h"
#include "gen/safe_text.h"
#include "gen/source_fragments.h"
#include "gen/template_engine.h"
#include "model/globals.h"
#include "model/name_utils.h"
#include "model/numeric_text.h"

namespace {

bool has_default_value(const quorrel_option &opt) { return opt.has_default && opt.default_value; }

// Fragments chained at one indentation: the first line is indented here and
// the later ones by the fragments; the blanks a fragment leaves after its
// last line feed are not written, so nothing follows the final line feed.
void write_lines(std::ostream &stream, unsigned indent,
                 const std::function<void(std::ostream &, unsigned)> &fragments) {
  std::ostringstream text;
  text << std::string(indent, ' ');
  fragments(text, indent);
  std::string lines = text.str();
  const std::string::size_type end = lines.find_last_not_of(' ');
  lines.erase(end == std::string::npos ? 0 : end + 1);
  stream << lines;
}

// An occurrence bound as a C constant: the number without leading zeros
// (they would make it octal, or invalid with an 8 or 9). Bounds beyond int
// were rejected when the option was defined.
std::string bound_constant(const opt_text &bound) {
  const std::string text = bound.value_or("0");
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos ||
      compare_decimal(text, largest_bound()) > 0)
    QUORREL_BUG();
  const std::string::size_type first = text.find_first_not_of('0');
  return first == std::string::npos ? "0" : text.substr(first);
}

// The counter resets of clear_given: one line per group, then per mode.
template <typename Map>
void write_counter_init(const Map &names, const char *kind, std::ostream &stream, unsigned indent) {
  static const CompiledTemplate tpl("counter_init", "args_info->$(name)_$(kind)_counter = 0 ;\n");
  const std::string kind_text = kind;
  for (const auto &entry : names) {
    const std::string name = canonize_name(entry.first);
    tpl.render(TemplateBindings().var("name", name).var("kind", kind_text), stream, indent);
  }
}

}  // namespace

void CmdlineParserCreator::generate_given_init(std::ostream &stream, unsigned indent) {
  write_lines(stream, indent, [](std::ostream &out, unsigned in) {
    clear_given_gen_class given;
    given.struct_name = "args_info";
    for (const auto &opt : quorrel_options) {
      given.var_name = var_of(*opt);
      given.group = opt->multiple && opt->group_name;
      given.generate_clear_given(out, in);
    }
    write_counter_init(quorrel_groups, "group", out, in);
    write_counter_init(quorrel_modes, "mode", out, in);
  });
}

void CmdlineParserCreator::generate_clear_arg(std::ostream &stream, unsigned indent) {
  write_lines(stream, indent, [](std::ostream &out, unsigned in) {
    clear_arg_gen_class clear;
    for (const auto &opt : quorrel_options) {
      if (!is_valid_arg_type(opt->arg_type))
        QUORREL_BUG();
      if (opt->arg_type == ARG_NO)
        continue;
      clear.var_name = var_of(*opt);
      clear.suffix = "arg";
      clear.value = "NULL";
      clear.has_orig = opt->arg_type != ARG_FLAG;
      const bool with_default = has_default_value(*opt);
      if (opt->multiple) {
        clear.has_arg = true;
      } else if (opt->arg_type == ARG_STRING) {
        clear.has_arg = true;
        if (with_default)
          clear.value = "quorrel_strdup (\"" + c_string_safe(*opt->default_value) + "\")";
      } else if (opt->arg_type == ARG_FLAG) {
        clear.has_arg = true;
        clear.suffix = "flag";
        clear.value = opt->flag_state > 0 ? "1" : "0";
      } else if (opt->arg_type == ARG_ENUM) {
        clear.has_arg = true;
        clear.value = with_default ? from_value_to_enum(clear.var_name, *opt->default_value)
                                   : clear.var_name + "__NULL";
      } else {
        // A numeric option keeps its value member untouched without a
        // default; its default is a number checked when it was defined.
        clear.has_arg = with_default;
        if (with_default)
          clear.value = numeric_default_constant(*opt->default_value, opt->arg_type);
      }
      clear.generate_clear_arg(out, in);
    }
  });
}

void CmdlineParserCreator::generate_init_args_info(std::ostream &stream, unsigned indent) {
  // The members point into the richest help array there is. Its rows are
  // those of the help list, counted here the way the list makes them:
  // headings of sections, groups and modes, free texts, the option's own
  // row, its details. A strictly hidden option has no row of its own (nor
  // does its section heading, unless a free text goes with it), so the
  // count steps over only rows that exist.
  const std::string array = c_source_gen_class::args_info +
                            (has_details ? "_detailed_help" : has_hidden ? "_full_help" : "_help");
  struct Member {
    const quorrel_option *opt;
    bool has_row;
    unsigned row;
  };
  std::vector<Member> members;
  members.reserve(quorrel_options.size());
  unsigned rows = 0;
  const std::string *last_section = nullptr;
  const std::string *last_group = nullptr;
  const std::string *last_mode = nullptr;
  for (const auto &record : quorrel_options) {
    const quorrel_option &opt = *record;
    const bool visible = !opt.hidden || !strict_hidden;
    if (opt.section && (!last_section || *last_section != *opt.section) &&
        (visible || opt.text_before || opt.text_after)) {
      last_section = &*opt.section;
      rows += opt.section_desc ? 2 : 1;
    }
    if (opt.group_name && (!last_group || *last_group != *opt.group_name)) {
      last_group = &*opt.group_name;
      ++rows;
    }
    if (opt.mode_name && (!last_mode || *last_mode != *opt.mode_name)) {
      last_mode = &*opt.mode_name;
      ++rows;
    }
    if (opt.text_before)
      ++rows;
    members.push_back(Member{&opt, visible, rows});
    if (visible)
      ++rows;
    if (opt.details && has_details && visible)
      ++rows;
    if (opt.text_after)
      ++rows;
  }

  write_lines(stream, indent, [&](std::ostream &out, unsigned in) {
    init_args_info_gen_class init;
    init.help_strings = array;
    for (const Member &member : members) {
      const quorrel_option &opt = *member.opt;
      init.var_name = var_of(opt);
      // Without a row of its own, a strictly hidden option's help member
      // points at the array's terminating null element: it reads as no help
      // at all rather than as another option's row.
      init.num = std::to_string(member.has_row ? member.row : rows);
      init.multiple = opt.multiple;
      if (opt.multiple) {
        init.min = bound_constant(opt.multiple_min);
        init.max = bound_constant(opt.multiple_max);
      }
      init.generate_init_args_info(out, in);
    }
  });
}

void CmdlineParserCreator::free_option(const quorrel_option &opt, std::ostream &stream,
                                       unsigned indent) {
  if (!is_valid_arg_type(opt.arg_type))
    QUORREL_BUG();
  if (!takes_argument(opt))
    return;
  if (opt.multiple) {
    free_multiple_gen_class release;
    release.has_string_type = opt.arg_type == ARG_STRING;
    release.var_name = var_of(opt);
    release.structure = "args_info";
    release.generate_free_multiple(stream, indent);
  } else {
    free_string_gen_class release;
    release.has_string_type = opt.arg_type == ARG_STRING;
    release.var_name = var_of(opt);
    release.structure = "args_info";
    release.generate_free_string(stream, indent);
  }
}

void CmdlineParserCreator::generate_free(std::ostream &stream, unsigned indent) {
  write_lines(stream, indent, [this](std::ostream &out, unsigned in) {
    for (const auto &opt : quorrel_options)
      free_option(*opt, out, in);
  });
}

void CmdlineParserCreator::generate_list_free(std::ostream &stream, unsigned indent) {
  if (!multiple_options)
    return;
  write_lines(stream, indent, [](std::ostream &out, unsigned in) {
    free_list_gen_class release;
    for (const auto &opt : quorrel_options) {
      if (!opt->multiple || opt->arg_type == ARG_NO)
        continue;
      release.list_name = var_of(*opt);
      release.string_list = opt->arg_type == ARG_STRING;
      release.generate_free_list(out, in);
    }
  });
}

void CmdlineParserCreator::generate_file_save_loop(std::ostream &stream, unsigned indent) {
  const std::string &parser = c_source_gen_class::parser_name;
  write_lines(stream, indent, [&parser](std::ostream &out, unsigned in) {
    file_save_gen_class single;
    file_save_multiple_gen_class multiple;
    for (const auto &opt : quorrel_options) {
      if (!is_valid_arg_type(opt->arg_type))
        QUORREL_BUG();
      const std::string long_name = c_string_safe(opt->long_name.value_or(""));
      if (opt->multiple) {
        multiple.has_arg = opt->arg_type != ARG_NO;
        multiple.opt_name = long_name;
        multiple.opt_var = var_of(*opt);
        multiple.values = values_array_name(parser, *opt);
        multiple.generate_file_save_multiple(out, in);
      } else {
        single.given_field = var_of(*opt) + "_given";
        single.opt_name = long_name;
        single.arg = takes_argument(*opt) ? var_of(*opt) + "_orig" : "";
        single.values = values_array_name(parser, *opt);
        single.generate_file_save(out, in);
      }
    }
  });
}
