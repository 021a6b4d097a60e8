// Help lines, help arrays, usage line, purpose, description and version text.
// Everything here is C string contents: a line break is backslash-n.
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sstream>

#include "gen/cmdline_parser_creator.h"
#include "gen/option_facts.h"
#include "gen/internal_error.h"
#include "gen/help_fragments.h"
#include "gen/mode_options.h"
#include "gen/option_predicates.h"
#include "gen/safe_text.h"
#include "gen/text_wrap.h"
#include "model/globals.h"

namespace {

// The option column is padded up to the description column, which never
// lies further right than this.
const std::string::size_type MAX_DESC_COLUMN = 32;

std::string wrapped(unsigned from_column, unsigned second_indent, const std::string &text) {
  std::string out;
  wrap_cstr(out, from_column, second_indent, text);
  return out;
}

std::string wrapped_or_empty(const opt_text &text) { return text ? wrapped(0, 0, *text) : ""; }

// Where the descriptions start: after the widest option column plus two
// blanks, hidden options included, but at most MAX_DESC_COLUMN.
std::string::size_type description_column() {
  std::string::size_type column = 0;
  for (const auto &opt : quorrel_options) {
    std::string::size_type width = 8 + opt->long_name->size() + 2;
    if (takes_argument(*opt))
      width += help_type_text(*opt).size() + (opt->arg_optional ? 3 : 1);
    if (width > column)
      column = width;
  }
  return column < MAX_DESC_COLUMN ? column : MAX_DESC_COLUMN;
}

// "  -s, --long=TYPE", or six blanks instead of the short option.
std::string option_column(const quorrel_option &opt) {
  std::string column;
  if (opt.short_name) {
    column += "  -";
    column += opt.short_name;
    column += ", ";
  } else {
    column += "      ";
  }
  column += "--" + *opt.long_name;
  if (takes_argument(opt)) {
    if (opt.arg_optional)
      column += "[";
    column += "=" + help_type_text(opt);
    if (opt.arg_optional)
      column += "]";
  }
  return column;
}

// The text after "default=": the quoted default value of an option with an
// argument, a flag's state; none otherwise.
opt_text default_text(const quorrel_option &opt) {
  if (takes_argument(opt) && opt.default_value)
    return "`" + *opt.default_value + "'";
  if (opt.arg_type == ARG_FLAG)
    return std::string(opt.flag_state ? "on" : "off");
  return std::nullopt;
}

std::string heading_with_desc(const char *kind, const std::string &name, const opt_text &desc) {
  std::string heading = "\\n" + std::string(kind) + name;
  if (desc && !desc->empty())
    heading += "\\n  " + wrapped(2, 0, *desc);
  return heading;
}

void write_rows(std::ostream &stream, unsigned indent, const std::vector<std::string> &lines) {
  print_help_string_gen_class row;
  for (const std::string &line : lines) {
    row.helpstring = c_string_safe(line);
    row.generate_print_help_string(stream, indent);
  }
}

}  // namespace

std::string CmdlineParserCreator::generate_purpose() { return wrapped_or_empty(quorrel_purpose); }

std::string CmdlineParserCreator::generate_description() {
  return wrapped_or_empty(quorrel_description);
}

std::string CmdlineParserCreator::generate_versiontext() {
  return wrapped_or_empty(quorrel_versiontext);
}

void CmdlineParserCreator::generate_help_desc_print(std::ostream &stream, unsigned desc_column,
                                                    const std::string &descript,
                                                    const std::optional<std::string> &defval,
                                                    const std::string &values,
                                                    const std::string &show_required) {
  std::string text = descript;
  if (defval || !values.empty()) {
    text += "  (";
    if (!values.empty()) {
      text += "possible values=" + values;
      if (defval)
        text += " ";
    }
    if (defval)
      text += "default=" + *defval;
    text += ")";
  }
  if (!show_required.empty())
    text += " " + show_required;
  stream << wrapped(desc_column, 2, text);
}

std::vector<std::string> CmdlineParserCreator::generate_help_option_list(bool include_hidden,
                                                                         bool include_details) {
  const bool show_hidden = !strict_hidden && (include_details || include_hidden);
  const std::string::size_type desc_column = description_column();
  const std::string no_marker;

  std::vector<std::string> lines;
  const std::string *last_section = nullptr;
  const std::string *last_group = nullptr;
  const std::string *last_mode = nullptr;
  bool option_written = false;

  for (const auto &record : quorrel_options) {
    const quorrel_option &opt = *record;
    const bool visible = !opt.hidden || show_hidden;

    if (opt.section && (!last_section || *last_section != *opt.section) &&
        (visible || opt.text_before || opt.text_after)) {
      lines.push_back(wrapped(0, 0, (option_written ? "\\n" : "") + *opt.section + ":"));
      if (opt.section_desc)
        lines.push_back("  " + wrapped(2, 0, *opt.section_desc));
      last_section = &*opt.section;
    }
    if (opt.group_name && (!last_group || *last_group != *opt.group_name)) {
      lines.push_back(heading_with_desc(" Group: ", *opt.group_name, opt.group_desc));
      last_group = &*opt.group_name;
    }
    if (opt.mode_name && (!last_mode || *last_mode != *opt.mode_name)) {
      lines.push_back(heading_with_desc(" Mode: ", *opt.mode_name, opt.mode_desc));
      last_mode = &*opt.mode_name;
    }
    if (opt.text_before)
      lines.push_back(wrapped(0, 0, *opt.text_before));

    if (visible) {
      std::string line = option_column(opt);
      if (line.size() < MAX_DESC_COLUMN && line.size() < desc_column)
        line.append(desc_column - line.size(), ' ');
      else
        line += "\\n" + std::string(MAX_DESC_COLUMN, ' ');
      std::ostringstream desc;
      generate_help_desc_print(desc, static_cast<unsigned>(desc_column), *opt.description,
                               default_text(opt),
                               opt.accepted_values ? opt.accepted_values->toString(true) : "",
                               opt.required ? show_required_string : no_marker);
      lines.push_back(line + desc.str());
      option_written = true;
    }

    if (opt.details && include_details && visible)
      lines.push_back("  " + wrapped(2, 0, *opt.details));
    if (opt.text_after)
      lines.push_back(wrapped(0, 0, *opt.text_after));
  }
  return lines;
}

void CmdlineParserCreator::generate_help_option_print_from_lists(
    std::ostream &stream, unsigned indent, const std::vector<std::string> &full,
    const std::vector<std::string> &short_list, const std::string &target,
    const std::string &source) {
  print_help_string_gen_class row;
  row.shared = true;
  row.target = target;
  row.source = source;
  std::size_t short_pos = 0;
  for (std::size_t j = 0; j < full.size() && short_pos < short_list.size(); ++j) {
    if (short_list[short_pos] != full[j])
      continue;
    row.target_index = std::to_string(short_pos);
    row.source_index = std::to_string(j);
    row.generate_print_help_string(stream, indent);
    ++short_pos;
  }
  row.last = true;
  row.target_index = std::to_string(short_pos);
  row.generate_print_help_string(stream, indent);
  help_array_size = std::to_string(short_pos + 1);
}

void CmdlineParserCreator::generate_detailed_help_option_print(std::ostream &stream,
                                                               unsigned indent) {
  write_rows(stream, indent, generate_help_option_list(true, true));
}

void CmdlineParserCreator::generate_full_help_option_print(std::ostream &stream, unsigned indent) {
  const std::string &name = c_source_gen_class::args_info;
  if (has_details)
    generate_help_option_print_from_lists(stream, indent, generate_help_option_list(true, true),
                                          generate_help_option_list(true, false),
                                          name + "_full_help", name + "_detailed_help");
  else
    write_rows(stream, indent, generate_help_option_list(true, false));
}

void CmdlineParserCreator::generate_help_option_print(std::ostream &stream, unsigned indent) {
  const std::string &name = c_source_gen_class::args_info;
  if (has_hidden || has_details)
    generate_help_option_print_from_lists(
        stream, indent, generate_help_option_list(true, true),
        generate_help_option_list(false, false), name + "_help",
        name + (has_details ? "_detailed_help" : "_full_help"));
  else
    write_rows(stream, indent, generate_help_option_list(false, false));
}

void CmdlineParserCreator::generate_option_usage_string(const quorrel_option &opt,
                                                        std::ostream &stream) {
  if (!is_valid_arg_type(opt.arg_type))
    QUORREL_BUG();
  stream << ' ';
  if (!opt.required)
    stream << '[';
  if (takes_argument(opt)) {
    const std::string type = help_type_text(opt);
    if (opt.short_name)
      stream << '-' << opt.short_name << type << '|';
    stream << "--" << *opt.long_name << '=' << type;
  } else {
    if (opt.short_name)
      stream << '-' << opt.short_name << '|';
    stream << "--" << *opt.long_name;
  }
  if (!opt.required)
    stream << ']';
}

std::string CmdlineParserCreator::generate_usage_string() {
  if (quorrel_usage)
    return wrapped(0, 0, *quorrel_usage);

  // Columns of the continuation lines count from after "Usage: " and "  or : ".
  const unsigned prefix_width = 7;
  const std::string package = quorrel_package ? *quorrel_package : "";

  std::ostringstream usage;
  usage << package;
  if (long_help) {
    for (const auto &opt : quorrel_options)
      if (opt->required && !opt->hidden && !opt->mode_name)
        generate_option_usage_string(*opt, usage);
    for (const auto &opt : quorrel_options)
      if (!opt->required && !opt->hidden && !opt->mode_name)
        generate_option_usage_string(*opt, usage);
  } else {
    usage << " [OPTIONS]...";
  }
  if (unamed_options)
    usage << " [" << *unamed_options << "]...";
  std::string result = wrapped(prefix_width, 2, usage.str());

  if (long_help && has_options_with_mode()) {
    for (const auto &mode : getModeOptMap()) {
      std::ostringstream line;
      line << package;
      for (const quorrel_option *opt : mode.second)
        if (opt->required && !opt->hidden)
          generate_option_usage_string(*opt, line);
      for (const quorrel_option *opt : mode.second)
        if (!opt->required && !opt->hidden)
          generate_option_usage_string(*opt, line);
      result += "\\n  or : " + wrapped(prefix_width, 2, line.str());
    }
  }
  return result;
}
