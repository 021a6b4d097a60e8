// Help lines, help arrays, usage line, purpose, description and version text.
// Everything here is C string contents: a line break is backslash-n.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "gen/cmdline_parser_creator.h"
#include "gen/option_facts.h"
#include "gen/internal_error.h"
#include "gen/help_fragments.h"
#include "gen/help_items.h"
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

std::string heading_with_desc(const char *kind, const std::string &name, const opt_text &desc) {
  std::string heading = "\\n" + std::string(kind) + name;
  if (desc && !desc->empty())
    heading += "\\n  " + wrapped(2, 0, *desc);
  return heading;
}

// The description, then "  (possible values=... default=...)" as far as
// there are any, then a blank and the required marker when there is one.
std::string annotated_description(const std::string &descript,
                                  const std::optional<std::string> &defval,
                                  const std::string &values, const std::string &show_required) {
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
  return text;
}

void write_rows(std::ostream &stream, unsigned indent, const std::vector<std::string> &lines) {
  print_help_string_gen_class row;
  for (const std::string &line : lines) {
    row.helpstring = c_string_expression(c_string_safe(line));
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
  stream << wrapped(desc_column, 2, annotated_description(descript, defval, values, show_required));
}

std::string CmdlineParserCreator::help_description(const quorrel_option &opt) const {
  return annotated_description(*opt.description, help_default_text(opt),
                               opt.accepted_values ? opt.accepted_values->toString(true) : "",
                               opt.required ? show_required_string : std::string());
}

std::vector<std::string> CmdlineParserCreator::generate_help_option_list(
    bool include_hidden, bool include_details, const HelpListRows *reuse,
    std::vector<const quorrel_option *> *row_options) {
  const std::string::size_type desc_column = description_column();
  std::vector<std::string> lines;
  std::size_t reused = 0;  // where the next option is looked for in `reuse`
  for (const HelpItem &item : help_items(help_shows_hidden(include_hidden, include_details), include_details)) {
    if (row_options)
      row_options->resize(lines.size(), nullptr);
    switch (item.kind) {
      case HelpItem::Kind::section:
        lines.push_back(wrapped(0, 0, (item.after_option ? "\\n" : "") + item.text() + ":"));
        if (item.desc())
          lines.push_back("  " + wrapped(2, 0, *item.desc()));
        break;
      case HelpItem::Kind::group:
        lines.push_back(heading_with_desc(" Group: ", item.text(), item.desc()));
        break;
      case HelpItem::Kind::mode:
        lines.push_back(heading_with_desc(" Mode: ", item.text(), item.desc()));
        break;
      case HelpItem::Kind::text:
        lines.push_back(wrapped(0, 0, item.text()));
        break;
      case HelpItem::Kind::option: {
        if (row_options)
          row_options->push_back(item.option);
        // Both lists follow the order of the options.
        if (reuse) {
          const std::vector<const quorrel_option *> &options = *reuse->options;
          while (reused < options.size() && options[reused] != item.option)
            ++reused;
          if (reused < options.size()) {
            lines.push_back((*reuse->lines)[reused]);
            break;
          }
        }
        std::string line = option_column(*item.option);
        if (line.size() < MAX_DESC_COLUMN && line.size() < desc_column)
          line.append(desc_column - line.size(), ' ');
        else
          line += "\\n" + std::string(MAX_DESC_COLUMN, ' ');
        wrap_cstr(line, static_cast<unsigned>(desc_column), 2, help_description(*item.option));
        lines.push_back(std::move(line));
        break;
      }
      case HelpItem::Kind::details: {
        std::string line = "  ";
        wrap_cstr(line, 2, 0, item.text());
        lines.push_back(std::move(line));
        break;
      }
    }
  }
  if (row_options)
    row_options->resize(lines.size(), nullptr);
  return lines;
}

void CmdlineParserCreator::generate_help_option_print_from_lists(
    std::ostream &stream, unsigned indent, const std::vector<std::string> &full,
    const std::vector<std::string> &short_list, const std::string &target,
    const std::string &source) {
  // Each short row points at the first equal row of the long array after
  // the one used last. A heading can come in another order in the short
  // list (a section or group whose first options are hidden), and then has
  // no such row: it is assigned its own text, so that no later row is lost.
  // The rows just after the one used last are compared first; only when
  // none of them is equal are all rows of `full` indexed, keyed by the rows
  // themselves, not by copies.
  const std::size_t NEARBY = 8;
  std::unordered_map<std::string_view, std::vector<std::size_t>> positions;
  bool indexed = false;
  auto first_equal = [&](const std::string &row, std::size_t from) -> std::size_t {
    for (std::size_t j = from; j < full.size() && j < from + NEARBY; ++j)
      if (full[j] == row)
        return j;
    if (!indexed) {
      for (std::size_t j = 0; j < full.size(); ++j)
        positions[full[j]].push_back(j);
      indexed = true;
    }
    const auto found = positions.find(row);
    if (found == positions.end())
      return full.size();
    const auto at = std::lower_bound(found->second.begin(), found->second.end(), from);
    return at == found->second.end() ? full.size() : *at;
  };
  print_help_string_gen_class row;
  row.shared = true;
  row.target = target;
  row.source = source;
  std::size_t next = 0;
  for (std::size_t i = 0; i < short_list.size(); ++i) {
    row.target_index = std::to_string(i);
    const std::size_t at = first_equal(short_list[i], next);
    if (at < full.size()) {
      row.own_text = false;
      row.source_index = std::to_string(at);
      next = at + 1;
    } else {
      // A literal has static storage; a longer text needs a static array
      // (a compound literal in a function would not outlive it).
      row.own_text = true;
      const std::string contents = c_string_safe(short_list[i]);
      const std::string element = target + "[" + row.target_index + "]";
      if (c_string_decoded_size(contents) <= C_LITERAL_LIMIT)
        row.helpstring = element + " = \"" + contents + "\";";
      else
        row.helpstring = "{\n  static const char text[] = " + c_char_array_initializer(contents) +
                         ";\n  " + element + " = text;\n}";
    }
    row.generate_print_help_string(stream, indent);
  }
  row.own_text = false;
  row.last = true;
  row.target_index = std::to_string(short_list.size());
  row.generate_print_help_string(stream, indent);
  help_array_size = std::to_string(short_list.size() + 1);
}

const std::vector<std::string> &CmdlineParserCreator::help_list(bool include_hidden,
                                                                bool include_details) {
  const int variant = (include_hidden ? 2 : 0) + (include_details ? 1 : 0);
  if (!help_lists[variant]) {
    // Option lines are copied from a list already computed that shows
    // every option this one shows.
    const bool shows_hidden = help_shows_hidden(include_hidden, include_details);
    HelpListRows rows{nullptr, nullptr};
    for (int other = 3; other >= 0 && !rows.lines; --other)
      if (help_lists[other] && (help_shows_hidden(other >= 2, other % 2 == 1) || !shows_hidden))
        rows = HelpListRows{&*help_lists[other], &help_list_options[other]};
    help_lists[variant] = generate_help_option_list(include_hidden, include_details,
                                                    rows.lines ? &rows : nullptr,
                                                    &help_list_options[variant]);
  }
  return *help_lists[variant];
}

void CmdlineParserCreator::release_help_list(int variant) {
  help_lists[variant].reset();
  help_list_options[variant] = std::vector<const quorrel_option *>();
}

void CmdlineParserCreator::generate_detailed_help_option_print(std::ostream &stream,
                                                               unsigned indent) {
  write_rows(stream, indent, help_list(true, true));
}

void CmdlineParserCreator::generate_full_help_option_print(std::ostream &stream, unsigned indent) {
  const std::string &name = c_source_gen_class::args_info;
  if (has_details)
    generate_help_option_print_from_lists(stream, indent, help_list(true, true),
                                          help_list(true, false), name + "_full_help",
                                          name + "_detailed_help");
  else
    write_rows(stream, indent, help_list(true, false));
  // Only this array shows the list with hidden options and without details.
  release_help_list(2);
}

void CmdlineParserCreator::generate_help_option_print(std::ostream &stream, unsigned indent) {
  const std::string &name = c_source_gen_class::args_info;
  if (has_hidden || has_details)
    generate_help_option_print_from_lists(stream, indent, help_list(true, true),
                                          help_list(false, false), name + "_help",
                                          name + (has_details ? "_detailed_help" : "_full_help"));
  else
    write_rows(stream, indent, help_list(false, false));
  // The help array comes last: no later section reads the lists.
  for (int variant = 0; variant < 4; ++variant)
    release_help_list(variant);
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

std::vector<std::string> CmdlineParserCreator::usage_lines() {
  const std::string package = quorrel_package ? *quorrel_package : "";
  std::vector<std::string> lines;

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
  lines.push_back(usage.str());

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
      lines.push_back(line.str());
    }
  }
  return lines;
}

std::string CmdlineParserCreator::generate_usage_string() {
  if (quorrel_usage)
    return wrapped(0, 0, *quorrel_usage);

  // Columns of the continuation lines count from after "Usage: " and "  or : ".
  const unsigned prefix_width = 7;
  const std::vector<std::string> lines = usage_lines();
  std::string result = wrapped(prefix_width, 2, lines.front());
  for (std::size_t i = 1; i < lines.size(); ++i)
    result += "\\n  or : " + wrapped(prefix_width, 2, lines[i]);
  return result;
}
