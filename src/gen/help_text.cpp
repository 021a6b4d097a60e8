// Help lines, help arrays, usage line, purpose, description and version text.
// Everything here is C string contents: a line break is backslash-n.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "gen/cmdline_parser_creator.h"
#include "gen/option_facts.h"
#include "gen/internal_error.h"
#include "gen/line_text.h"
#include "gen/help_items.h"
#include "gen/mode_options.h"
#include "gen/option_predicates.h"
#include "gen/safe_text.h"
#include "gen/text_wrap.h"
#include "model/acceptedvalues.h"
#include "model/globals.h"
#include "skel_fragments.h"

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

// Appends "  -s, --long=TYPE", or six blanks instead of the short option.
void append_option_column(std::string &out, const quorrel_option &opt) {
  if (opt.short_name) {
    const char start[] = {' ', ' ', '-', opt.short_name, ',', ' '};
    out.append(start, sizeof start);
  } else {
    out.append(6, ' ');
  }
  out += "--";
  out += *opt.long_name;
  if (takes_argument(opt)) {
    if (opt.arg_optional)
      out += "[=";
    else
      out += '=';
    out += help_type_text(opt);
    if (opt.arg_optional)
      out += ']';
  }
}

// Appends "\n Group: name" or "\n Mode: name", and the description on the
// next line.
void append_heading(std::string &out, const char *kind, const std::string &name,
                    const opt_text &desc) {
  out += "\\n";
  out += kind;
  out += name;
  if (desc && !desc->empty()) {
    out += "\\n  ";
    wrap_cstr(out, 2, 0, *desc);
  }
}

// Appends the description, then "  (possible values=... default=...)" as
// far as there are any, then a blank and the required marker when there is
// one. `values` is the accepted values as the help shows them.
template <typename Values>
void append_annotated_description(std::string &text, const std::string &descript,
                                  const std::optional<std::string> &defval, bool has_values,
                                  const Values &values, const std::string &show_required) {
  text += descript;
  if (defval || has_values) {
    text += "  (";
    if (has_values) {
      text += "possible values=";
      values(text);
      if (defval)
        text += ' ';
    }
    if (defval) {
      text += "default=";
      text += *defval;
    }
    text += ')';
  }
  if (!show_required.empty()) {
    text += ' ';
    text += show_required;
  }
}

std::string annotated_description(const std::string &descript,
                                  const std::optional<std::string> &defval,
                                  const std::string &values, const std::string &show_required) {
  std::string text;
  append_annotated_description(text, descript, defval, !values.empty(),
                               [&values](std::string &out) { out += values; }, show_required);
  return text;
}

// The most digits a row number has.
const std::size_t NUMBER_WIDTH = 20;

// A row number written into `digits`.
std::string_view number_text(char (&digits)[NUMBER_WIDTH], std::size_t number) {
  const std::to_chars_result done = std::to_chars(digits, digits + NUMBER_WIDTH, number);
  return std::string_view(digits, static_cast<std::size_t>(done.ptr - digits));
}

// Where the rows of print_help_string.tpl are written: a LineText, into
// which values known to hold no line feed (the array names, the row
// numbers, a row's text as one literal) go as they stand, without the
// search for a line feed that a value otherwise gets.
using RowsOut = PlainValues;

bool has_line_feed(std::string_view text) { return text.find('\n') != std::string_view::npos; }

// The rows of a help array initialiser: each row's text as a C string
// expression, followed by a comma.
void write_rows(std::ostream &stream, unsigned indent, const std::vector<std::string_view> &lines) {
  LineText text(stream, indent);
  RowsOut out{text, false};
  print_help_string_fragment row;
  std::string expression;  // the row's text as C, reused
  for (const std::string_view line : lines) {
    expression.assign(1, '"');
    append_c_string_safe(expression, line);
    // Escaped, the text holds no line feed; one too long for a literal is
    // split over several lines.
    out.plain = fits_in_literal(std::string_view(expression).substr(1));
    if (out.plain)
      expression += '"';
    else
      expression = c_string_expression(expression.substr(1));
    row.helpstring = expression;
    row.write(out);
  }
  text.finish();
}

}  // namespace

// The help lists of one run. An option's line does not depend on the list
// it is in: a list computed after another that shows the same option takes
// the line from it. The rows' texts are kept one after the other in blocks
// of about CHUNK bytes, a row within one block: the store grows by a block
// at a time, and copies what it holds only when a row is longer than the
// room a block keeps beyond CHUNK (that block then moves).
struct CmdlineParserCreator::HelpLists {
  static constexpr std::size_t CHUNK = 1 << 20;
  struct Row {
    std::uint32_t chunk;
    std::uint32_t offset;  // a row starts in the first CHUNK bytes of its block
    std::size_t size;
    const quorrel_option *option;  // an option line's option, else null
  };
  std::vector<std::string> texts;  // the last one is written to
  std::optional<std::vector<Row>> lists[4];  // by hidden * 2 + details
  std::string::size_type desc_column = 0;
  bool desc_column_known = false;
  std::string description;  // an option's annotated description, reused

  HelpLists() { next_chunk(); }
  void next_chunk() {
    texts.emplace_back();
    texts.back().reserve(CHUNK + CHUNK / 8);
  }
  std::vector<std::string_view> views(const std::vector<Row> &rows) const {
    std::vector<std::string_view> out;
    out.reserve(rows.size());
    for (const Row &row : rows)
      out.emplace_back(texts[row.chunk].data() + row.offset, row.size);
    return out;
  }
};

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

void CmdlineParserCreator::append_help_description(std::string &out,
                                                   const quorrel_option &opt) const {
  // The accepted values each in escaped double quotes, joined by ", ".
  const AcceptedValues *values = opt.accepted_values.get();
  append_annotated_description(
      out, *opt.description, help_default_text(opt), values && !values->empty(),
      [values](std::string &text) {
        bool first = true;
        for (const std::string &value : *values) {
          if (!first)
            text += ", ";
          first = false;
          text += "\\\"";
          text += value;
          text += "\\\"";
        }
      },
      opt.required ? show_required_string : std::string());
}

std::string CmdlineParserCreator::help_description(const quorrel_option &opt) const {
  std::string text;
  append_help_description(text, opt);
  return text;
}

void CmdlineParserCreator::build_help_list(HelpLists &store, int variant) {
  const bool include_hidden = variant >= 2;
  const bool include_details = variant % 2 == 1;
  if (!store.desc_column_known) {
    store.desc_column = description_column();
    store.desc_column_known = true;
  }
  const std::string::size_type desc_column = store.desc_column;
  // Option lines are taken from a list already computed that shows every
  // option this one shows; both lists follow the order of the options.
  const bool shows_hidden = help_shows_hidden(include_hidden, include_details);
  const std::vector<HelpLists::Row> *reuse = nullptr;
  for (int other = 3; other >= 0 && !reuse; --other)
    if (store.lists[other] && (help_shows_hidden(other >= 2, other % 2 == 1) || !shows_hidden))
      reuse = &*store.lists[other];
  std::size_t reused = 0;  // where the next option is looked for in `reuse`

  std::vector<HelpLists::Row> rows;
  rows.reserve(quorrel_options.size() + quorrel_options.size() / 8 + 16);
  std::string *texts = &store.texts.back();
  std::string::size_type start = texts->size();
  auto add = [&](const quorrel_option *option) {
    rows.push_back(HelpLists::Row{static_cast<std::uint32_t>(store.texts.size() - 1),
                                  static_cast<std::uint32_t>(start),
                                  texts->size() - start, option});
    if (texts->size() >= HelpLists::CHUNK) {
      store.next_chunk();
      texts = &store.texts.back();
    }
    start = texts->size();
  };
  visit_help_items(shows_hidden, include_details, false, [&](const HelpItem &item) {
    switch (item.kind) {
      case HelpItem::Kind::section:
        wrap_cstr(*texts, 0, 0, (item.after_option ? "\\n" : "") + item.text() + ":");
        add(nullptr);
        if (item.desc()) {
          *texts += "  ";
          wrap_cstr(*texts, 2, 0, *item.desc());
          add(nullptr);
        }
        break;
      case HelpItem::Kind::group:
        append_heading(*texts, " Group: ", item.text(), item.desc());
        add(nullptr);
        break;
      case HelpItem::Kind::mode:
        append_heading(*texts, " Mode: ", item.text(), item.desc());
        add(nullptr);
        break;
      case HelpItem::Kind::text:
        wrap_cstr(*texts, 0, 0, item.text());
        add(nullptr);
        break;
      case HelpItem::Kind::option: {
        if (reuse) {
          while (reused < reuse->size() && (*reuse)[reused].option != item.option)
            ++reused;
          if (reused < reuse->size()) {
            rows.push_back((*reuse)[reused]);
            break;
          }
        }
        append_option_column(*texts, *item.option);
        const std::string::size_type width = texts->size() - start;
        if (width < MAX_DESC_COLUMN && width < desc_column) {
          texts->append(desc_column - width, ' ');
        } else {
          *texts += "\\n";
          texts->append(MAX_DESC_COLUMN, ' ');
        }
        store.description.clear();
        append_help_description(store.description, *item.option);
        wrap_cstr(*texts, static_cast<unsigned>(desc_column), 2, store.description);
        add(item.option);
        break;
      }
      case HelpItem::Kind::details:
        *texts += "  ";
        wrap_cstr(*texts, 2, 0, item.text());
        add(nullptr);
        break;
    }
  });
  store.lists[variant] = std::move(rows);
}

std::vector<std::string> CmdlineParserCreator::generate_help_option_list(bool include_hidden,
                                                                      bool include_details) {
  HelpLists store;
  const int variant = (include_hidden ? 2 : 0) + (include_details ? 1 : 0);
  build_help_list(store, variant);
  std::vector<std::string> lines;
  lines.reserve(store.lists[variant]->size());
  for (const std::string_view row : store.views(*store.lists[variant]))
    lines.emplace_back(row);
  return lines;
}

namespace {

// Writes the assignments that fill the array `target` with the rows of
// `short_list`, pointing into the array `source` of the rows of `full`, and
// returns the number of rows, the terminating null included.
std::size_t write_rows_from_lists(std::ostream &stream, unsigned indent,
                                  const std::vector<std::string_view> &full,
                                  const std::vector<std::string_view> &short_list,
                                  const std::string &target, const std::string &source) {
  // Each short row points at the first equal row of the long array after
  // the one used last. A heading can come in another order in the short
  // list (a section or group whose first options are hidden), and then has
  // no such row: it is assigned its own text, so that no later row is lost.
  // The rows just after the one used last are compared first; only when
  // none of them is equal are all rows of `full` indexed.
  const std::size_t NEARBY = 8;
  std::unordered_map<std::string_view, std::vector<std::size_t>> positions;
  bool indexed = false;
  auto first_equal = [&](std::string_view row, std::size_t from) -> std::size_t {
    // A row the short list took over from the long one is the same text:
    // known equal without reading it.
    for (std::size_t j = from; j < full.size() && j < from + NEARBY; ++j)
      if (full[j].size() == row.size() && (full[j].data() == row.data() || full[j] == row))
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
  LineText lines(stream, indent);
  RowsOut out{lines, false};
  const bool names_plain = !has_line_feed(target) && !has_line_feed(source);
  print_help_string_fragment row;
  row.shared = true;
  row.target = target;
  row.source = source;
  char target_digits[NUMBER_WIDTH], source_digits[NUMBER_WIDTH];
  std::string text;  // a row's own text, reused
  std::size_t next = 0;
  for (std::size_t i = 0; i < short_list.size(); ++i) {
    row.target_index = number_text(target_digits, i);
    const std::size_t at = first_equal(short_list[i], next);
    if (at < full.size()) {
      out.plain = names_plain;
      row.own_text = false;
      row.source_index = number_text(source_digits, at);
      next = at + 1;
    } else {
      // A literal has static storage; a longer text needs a static array
      // (a compound literal in a function would not outlive it).
      out.plain = false;
      row.own_text = true;
      std::string contents;
      append_c_string_safe(contents, short_list[i]);
      const std::string element = target + "[" + std::string(row.target_index) + "]";
      text = fits_in_literal(contents)
                 ? element + " = \"" + contents + "\";"
                 : "{\n  static const char text[] = " + c_char_array_initializer(contents) +
                       ";\n  " + element + " = text;\n}";
      row.helpstring = text;
    }
    row.write(out);
  }
  row.own_text = false;
  row.last = true;
  row.target_index = number_text(target_digits, short_list.size());
  out.plain = names_plain;
  row.write(out);
  lines.finish();
  return short_list.size() + 1;
}

std::vector<std::string_view> views_of(const std::vector<std::string> &lines) {
  return std::vector<std::string_view>(lines.begin(), lines.end());
}

}  // namespace

void CmdlineParserCreator::generate_help_option_print_from_lists(
    std::ostream &stream, unsigned indent, const std::vector<std::string> &full,
    const std::vector<std::string> &short_list, const std::string &target,
    const std::string &source) {
  help_array_size = std::to_string(
      write_rows_from_lists(stream, indent, views_of(full), views_of(short_list), target, source));
}

int CmdlineParserCreator::computed_help_list(bool include_hidden, bool include_details) {
  const int variant = (include_hidden ? 2 : 0) + (include_details ? 1 : 0);
  if (!help_lists)
    help_lists = std::make_shared<HelpLists>();
  if (!help_lists->lists[variant])
    build_help_list(*help_lists, variant);
  return variant;
}

std::vector<std::string_view> CmdlineParserCreator::help_rows(bool include_hidden,
                                                              bool include_details) {
  const int variant = computed_help_list(include_hidden, include_details);
  return help_lists->views(*help_lists->lists[variant]);
}

void CmdlineParserCreator::write_help_assignments(std::ostream &stream, unsigned indent,
                                                  bool short_hidden, bool short_details,
                                                  const std::string &target,
                                                  const std::string &source) {
  // The long list first: the short one takes its option lines from it.
  // Both are computed before their rows are viewed: computing a list may
  // move the texts of the block it writes to.
  const int full_variant = computed_help_list(true, true);
  const int short_variant = computed_help_list(short_hidden, short_details);
  const std::vector<std::string_view> full = help_lists->views(*help_lists->lists[full_variant]);
  const std::vector<std::string_view> short_list =
      help_lists->views(*help_lists->lists[short_variant]);
  help_array_size =
      std::to_string(write_rows_from_lists(stream, indent, full, short_list, target, source));
}

void CmdlineParserCreator::generate_detailed_help_option_print(std::ostream &stream,
                                                               unsigned indent) {
  write_rows(stream, indent, help_rows(true, true));
}

void CmdlineParserCreator::generate_full_help_option_print(std::ostream &stream, unsigned indent) {
  const std::string &name = c_source_gen_class::args_info;
  if (has_details)
    write_help_assignments(stream, indent, true, false, name + "_full_help", name + "_detailed_help");
  else
    write_rows(stream, indent, help_rows(true, false));
}

void CmdlineParserCreator::generate_help_option_print(std::ostream &stream, unsigned indent) {
  const std::string &name = c_source_gen_class::args_info;
  if (has_hidden || has_details)
    write_help_assignments(stream, indent, false, false, name + "_help",
                           name + (has_details ? "_detailed_help" : "_full_help"));
  else
    write_rows(stream, indent, help_rows(false, false));
  // The help array comes last: no later section reads the lists.
  help_lists.reset();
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
